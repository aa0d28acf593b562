#pragma once

// The print dialog's tab that shows a PrintExtensionPane. For the layer's own sources.

#include <QWidget>

#include "platform/graphics/PrintExtensionPane.h"

namespace platform {

// The dialog that takes the widget owns it. The pane must outlive it.
QWidget* MakePrintPaneWidget(PrintExtensionPane& pane);

}  // namespace platform

#pragma once

// The print dialog's tab that shows a PrintPane. For the layer's own sources.

#include <QWidget>

#include "platform/graphics/PrintPane.h"

namespace platform {

// The dialog that takes the widget owns it. The pane must outlive it.
QWidget* MakePrintPaneWidget(PrintPane& pane);

}  // namespace platform

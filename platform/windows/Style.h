#pragma once

class QApplication;

namespace platform {

// Inside the layer: gives every menu, dialog and control the colours and the type of Theme.h.
void ApplyStyle(QApplication& application);

}  // namespace platform

/*
 * Keeps the pointer by which the open main window is found, without owning it.
 */
#include "Tintora/application/hosts/MainWindow.h"

namespace Tintora {
namespace {

MainWindow* sWindow = nullptr;

}  // namespace

void MainWindow::SetOpen(MainWindow* window) {
    sWindow = window;
}

MainWindow* MainWindow::Find() {
    return sWindow;
}

}  // namespace Tintora

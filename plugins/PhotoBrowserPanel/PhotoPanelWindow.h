#pragma once

#include <string_view>

class QDialog;
class PhotoBrowserPanelBundleID;

// The photo panel's window "MainWindow": albums, the grid of pictures, the preview and the choices below them.
void BuildPhotoPanelWindow(QDialog& window, std::string_view name, const PhotoBrowserPanelBundleID& bundle);

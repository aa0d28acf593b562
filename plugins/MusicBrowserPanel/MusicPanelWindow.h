#pragma once

#include <string_view>

class QDialog;
class MusicBrowserPanelBundleID;

// The music panel's window "MainWindow": playlists, artists, albums, the songs, the player and the choices.
void BuildMusicPanelWindow(QDialog& window, std::string_view name, const MusicBrowserPanelBundleID& bundle);

#pragma once

// The choices of the photo panel's two menus, numbered as their items are. The panel keeps them in its options, the
// program reads them back after a run, and the panel's preview shows the placement.

// Where the chosen photo goes: onto the page, or behind everything as the background.
enum class ImportAs { kOntoPage = 1, kAsBackground = 2 };
// How it lies there: stretched over the page, fitted and centred, at its own size and centred, or tiled.
enum class ImportOptions { kStretch = 1, kFit = 2, kOwnSize = 3, kTile = 4 };

// One picture of everything in an archive, for judging it by eye.
#pragma once

#include <QImage>

#include "tools/ContentCompiler/driver/Output.h"

namespace content {

// Shows bitmaps, cursors, regions, each step of each sequence, the outlines of sounds, button sets as laid out,
// dialogs, menus and texts.
QImage ContactSheet(const std::vector<Resource>& resources);

}  // namespace content

// Turns a picture into a page of a colouring book.
#pragma once

#include <QImage>

#include "tools/ContentCompiler/manifest/Node.h"
#include "tools/ContentCompiler/media/Sources.h"

namespace content {

// A line runs wherever two colours meet, and what is nearly black stays black. Every pixel is black or white, so the
// bucket fills each area right up to its line.
QImage RenderLineArt(const Node& picture, const Sources& sources, QSize size);

}  // namespace content

// Pictures as Flash movies of solid shapes.
#pragma once

#include <QSize>

#include "Gravix/BasicTypes.h"
#include "tools/ContentCompiler/manifest/Node.h"
#include "tools/ContentCompiler/media/Sources.h"

namespace content {

// One picture a frame, at 12 frames a second. A gradient becomes its first colour; "opacity", "grey" and "tint" cannot
// be used.
Bytes EncodeFlash(const std::vector<Node>& frames, QSize size, const Sources& sources);

}  // namespace content

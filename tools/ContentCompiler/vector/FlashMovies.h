// Stickers and toons as Flash files: solid shapes on the root timeline.
#pragma once

#include <QImage>

#include "Gravix/BasicTypes.h"
#include "tools/ContentCompiler/manifest/Node.h"
#include "tools/ContentCompiler/media/Sources.h"

namespace content {

inline constexpr FourCC kFlashType = "tSWF"_cc;

Bytes EncodeSticker(const Node& picture, const Sources& sources);
Bytes EncodeToon(const Node& toon, const Sources& sources);

// What the engine shows of a file, fitted into `room`: up to `count` frames side by side, the first one first.
QImage FilmStrip(ByteSpan file, QSize room, int count = 1);

}  // namespace content

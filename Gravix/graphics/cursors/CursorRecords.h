#pragma once

// The stored forms of cursors, all big-endian. The first word tells them apart.
//
// Image cursor: 0x4943, hot spot x and y, 2 unused bytes, u16 image count, 4 unused bytes, u16 format flags, u32
// offsets of the image's block and of the tint mask's. A block is 8 unused bytes and an engine bitmap. Colour cursor:
// 0x8001, a MonochromeCursor at 20 that gives mask and hot spot, a description of the pixels at 96, the pixels at 146
// and a colour table. Anything else is a MonochromeCursor.

#include <optional>

#include "Gravix/graphics/dcTypes.h"
#include "platform/windows/Cursor.h"

enum class CursorRecordKind { kImage, kColor, kMonochrome };

CursorRecordKind dcGetCursorKind(ByteSpan record);
// Nothing for a damaged record, and for an image cursor whose images are packed.
std::optional<platform::CursorImage> dcDecodeCursor(ByteSpan record, const dcColor& tint);

#pragma once

// The desktop's clipboard. It holds one thing in several forms: a copy clears it, then puts each form.

#include <optional>
#include <string>

#include "platform/base/Bytes.h"
#include "platform/base/FourCC.h"
#include "platform/base/Pixel.h"

namespace platform {

void ClearClipboard();

// Forms that only this program reads.
void PutClipboardFlavor(FourCC flavor, ByteSpan data);
std::optional<Bytes> GetClipboardFlavor(FourCC flavor);
bool HasClipboardFlavor(FourCC flavor);

// Lines end in a carriage return here and in a line feed for other programs.
void PutClipboardText(std::u16string_view text);
std::optional<std::u16string> GetClipboardText();
bool HasClipboardText();

void PutClipboardPicture(PixelView picture, bool hasAlpha = false);
// As the bytes of a PNG file.
std::optional<Bytes> GetClipboardPicture();
bool HasClipboardPicture();

}  // namespace platform

#pragma once

// The platform layer's basic types under the short names that the engine and the application use.

#include "platform/base/Bytes.h"
#include "platform/base/FourCC.h"
#include "platform/base/Geometry.h"
#include "platform/base/Pixel.h"
#include "platform/base/ScopeExit.h"
#include "platform/base/Status.h"

using platform::AsBytes;
using platform::AsText;
using platform::Bytes;
using platform::ByteSpan;
using platform::MutableByteSpan;

using platform::FourCC;
using platform::kNoError;
using platform::ScopeExit;
using platform::Status;

using platform::Point;
using platform::Rect;
using platform::Size;

using platform::AlphaOf;
using platform::BlueOf;
using platform::GreenOf;
using platform::MakePixel;
using platform::Pixel;
using platform::PixelView;
using platform::RedOf;
using platform::RgbOf;
using platform::WithAlpha;

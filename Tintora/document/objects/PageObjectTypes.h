#pragma once

// The resource types and fixed ids of a picture document.

#include "Gravix/BasicTypes.h"

namespace Tintora {

inline constexpr FourCC kBitmapObject = "tBMP"_cc;
inline constexpr FourCC kMovableBitmapObject = "tMBM"_cc;
inline constexpr FourCC kFlashObject = "tSWF"_cc;
// The type of a library of animations. On a page its items are Flash objects.
inline constexpr FourCC kAnimationObject = "tSWA"_cc;
inline constexpr FourCC kMovieObject = "tMOV"_cc;
inline constexpr FourCC kSoundObject = "tWAV"_cc;
inline constexpr FourCC kTextObject = "tTXT"_cc;
// Match everything in a search.
inline constexpr FourCC kAnyObjectType = "??PO"_cc;
inline constexpr int kAnyObjectId = -1;

inline constexpr FourCC kThumbnailResource = "tTHM"_cc;
inline constexpr FourCC kCaptionResource = "tATX"_cc;
inline constexpr FourCC kTextStylesResource = "tSTL"_cc;

// The painting alone, and the painting with its objects drawn over it.
inline constexpr int kPageBitmapId = 1;
inline constexpr int kCompositeImageId = 2;
inline constexpr int kPageThumbnailId = 1;
inline constexpr int kPageSoundId = 1;

}  // namespace Tintora

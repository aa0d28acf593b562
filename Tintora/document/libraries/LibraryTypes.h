// What libraries hold, beside the types of page object: pictures are backgrounds, and Flash movies stickers.
#pragma once

#include "Tintora/application/paths/Paths.h"
#include "Tintora/document/objects/PageObjectTypes.h"

namespace Tintora {

// Toons are stored as Flash objects too. Only their folder tells them from stickers.
inline constexpr FourCC kToonLibrary = kAnimationObject;
inline constexpr FourCC kIdeaLibrary = 4;

// A set of stamps has no header: it is the square bitmaps with ids from kFirstStampId on, without a gap.
inline constexpr FourCC kStampLibrary = "tSTM"_cc;
inline constexpr int kFirstStampId = 8000;
// Where a stamp leaves no mark.
inline constexpr Pixel kBlankStampPixel = 0xFFFFFFFF;

inline constexpr Size kItemThumbnailSize{48, 48};

// The kind of library that keeps objects of that type.
constexpr LibraryKind LibraryKindOf(FourCC objectType) {
    switch (objectType) {
        case kBitmapObject:
            return LibraryKind::kBackgrounds;
        case kSoundObject:
            return LibraryKind::kSounds;
        case kStampLibrary:
            return LibraryKind::kStamps;
        case kFlashObject:
            return LibraryKind::kStickers;
        case kToonLibrary:
            return LibraryKind::kToons;
        default:
            return LibraryKind::kOther;
    }
}

}  // namespace Tintora

// A library item and its companion resource, a thumbnail or a text: making, writing and removing them.
#pragma once

#include "Gravix/BasicTypes.h"
#include "Gravix/graphics/dcTypes.h"

namespace Tintora {

class RGVXFile;

enum class ThumbnailMode { kFit, kStretch, kNaturalSize };

// The type of the companion; 0 for items that have none.
FourCC GetItemInfoType(FourCC itemKind);

// Erases the port and draws the item into it. A Flash movie fills it, whatever the mode.
void DrawItemForThumbnail(dcPortID port, ByteSpan data, FourCC itemKind, ThumbnailMode mode = ThumbnailMode::kFit);

// The whole port as a small image block, or for a sound the common icon. Empty when the kind has no thumbnail.
Bytes MakeItemThumbnail(FourCC itemKind, dcPortID port);

// Writes whichever of the two is not empty, and commits.
[[nodiscard]] Status WriteItemResources(RGVXFile& archive, FourCC itemKind, int id, ByteSpan data, int companionId = 0,
                                        ByteSpan companion = {});
// Commits when all of them are gone.
[[nodiscard]] Status RemoveItemResources(RGVXFile& archive, FourCC itemKind, int id);

}  // namespace Tintora

#pragma once

// Copies of resources from the open archives, which outlast the archive they came from.

#include <optional>
#include <span>
#include <string>

#include "Gravix/BasicTypes.h"

namespace Tintora {

// Empty when no open archive has it.
Bytes LoadResourceHandle(FourCC type, int id);

// Reads resources of the archives open now on threads of their own, so that a screen still to come finds them read:
// LoadResourceHandle takes each from there once, if the same bytes of the same file are still what it asks for, waiting
// for them if need be.
void LoadResourcesAhead(FourCC type, std::span<const int> ids);
void DropResourcesAhead();
// A 'tBMP' resource, unpacked and ready to draw; empty when it is missing or damaged.
Bytes LoadBitmapResource(int id);

// Reads a 'tBMP' resource from the archives open now and unpacks it on a thread of its own, so that a screen that is
// still to come finds its picture ready. `archive` names the archive that the screen will read it from. One is kept.
void LoadBitmapAhead(const std::string& archive, int id);
// What LoadBitmapResource would give for the picture asked for ahead, waiting for it if need be; nothing for another.
std::optional<Bytes> TakeBitmapAhead(const std::string& archive, int id);
void DropBitmapAhead();

}  // namespace Tintora

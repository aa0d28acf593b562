#pragma once

// What the sources of the resource manager share. Not for its callers.

#include "Gravix/resources/archives/resMap.h"

// Stores and returns the code.
[[nodiscard]] Status resSetLastError(Status code);
bool resIsOpen(resArchive archive);
// Null when the resource is not valid. Sets the last error either way. Adding a resource may move the entry.
resMapEntry* resFindEntry(const resObject& resource);
resArchive resCurrentArchive();
// Cancels every request of an archive that is being closed.
void resRemoveRequests(resArchive archive);

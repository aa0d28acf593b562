#pragma once

// What the open dialog shows of the selected file. Nothing here ever shows an alert.

#include <ctime>
#include <string>

#include "Gravix/Sources/OS/files/tFilePath.h"
#include "Tintora/Sources/vDriver/images/ImageLayout.h"
#include "platform/graphics/Image.h"

namespace Tintora {

// A page no larger than `limit`: a document's own, a project's first, or `pageImage` with a picture file placed on it.
// Empty for other files and for those that cannot be read. A picture `asBackground` lies as it would as the page's
// painting.
platform::Image BuildFilePreview(const tFilePath& file, Size limit, PictureLayout placement, ByteSpan pageImage,
                                 bool asBackground = false);

// Four lines: kind, size, and the dates of creation and of the last change.
std::string DescribeDocumentFile(const tFilePath& file);
std::string FormatFileSize(std::uint64_t bytes);
std::string FormatFileDate(std::time_t time);

}  // namespace Tintora

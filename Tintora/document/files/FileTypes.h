#pragma once

// What a file is, and which extension a type of file gets. The codes of our documents are in platform/files/FileType.h.

#include <string>
#include <string_view>

#include "Gravix/Sources/OS/files/tFilePath.h"
#include "platform/files/FileType.h"

namespace Tintora {

using platform::kPictureFileType;
using platform::kProjectFileType;
using platform::kTemplateFileType;
using platform::kUnknownFileType;

// A song package: a folder that may hold its rendered sound at kSongSoundPath.
inline constexpr FourCC kSongFileType = "band"_cc;
inline constexpr std::string_view kSongSoundPath = "Output/Output.aif";
inline constexpr FourCC kSavedSearchFileType = "SSQR"_cc;

// A picture or a template: what the easel opens.
inline bool IsPageFileType(FourCC type) {
    return type == kPictureFileType || type == kTemplateFileType;
}
// A known extension wins over the content. kUnknownFileType for what the program cannot use.
FourCC RecognizeFileType(const tFilePath& path);
// The type that the file layer gives, if the program knows it.
FourCC FinderFileType(const tFilePath& path);
FourCC ExtensionFileType(const tFilePath& path);
// 'AIFF' for both of its variants and 'AU  ' for its three; any other type as it is.
FourCC SoundTypeFamily(FourCC type);

// Without the dot; empty for a type that has none.
std::string_view FileTypeExtension(FourCC type);
// The name with the type's extension, in the place of its own with `replace`, else after it.
std::string ApplyFileTypeExtension(std::string_view name, FourCC type, bool replace);
// Unless the file's name holds it already.
void AppendExportExtension(FourCC exportType, tFilePath& path);

}  // namespace Tintora

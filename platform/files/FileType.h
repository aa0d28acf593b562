#pragma once

// File types as four-character codes. Nothing is stored with a file: its name tells its type, or else its first bytes.

#include <filesystem>
#include <string_view>

#include "platform/base/Bytes.h"
#include "platform/base/FourCC.h"

namespace platform {

inline constexpr FourCC kUnknownFileType = "nTyp"_cc;
inline constexpr FourCC kPictureFileType = "CRNd"_cc;   // .crn
inline constexpr FourCC kTemplateFileType = "CRNt"_cc;  // .cnt
inline constexpr FourCC kProjectFileType = "CRNp"_cc;   // .cnp
inline constexpr FourCC kLibraryFileType = "RLIB"_cc;   // .clb
inline constexpr FourCC kArchiveFileType = "GVX_"_cc;

FourCC FileTypeOf(const std::filesystem::path& path);
FourCC FileTypeOfName(std::string_view fileName);
FourCC FileTypeOfContent(ByteSpan firstBytes);

}  // namespace platform

/*
 * Maps files to four-character type codes, and those codes to name endings. Recognition puts two
 * questions to a path, one about the type that the file layer gives and one about the name, and
 * then weighs the answers. The two tables of endings serve the other direction, one for documents
 * and one for exports, and share one lookup. A code without an entry yields an empty ending, which
 * both callers handle without an error.
 */
#include "Tintora/document/files/FileTypes.h"

#include <strings.h>

#include <algorithm>
#include <span>

namespace Tintora {
namespace {

using Extension = std::pair<FourCC, std::string_view>;

// The filter of FinderFileType: a code that is not listed here counts as unknown. Sound variants
// such as 'ALAW' need entries of their own, because they are folded into families only afterwards.
constexpr FourCC kKnownContents[] = {
    kPictureFileType, kTemplateFileType, kProjectFileType, "BMPf"_cc, "AIFF"_cc, "AIFC"_cc, "ALAW"_cc, ".SGI"_cc,
    "M4A "_cc,        "M4B "_cc,         "M4P "_cc,        "GIFf"_cc, "JPEG"_cc, "TIFF"_cc, "PDF "_cc, "MooV"_cc,
    "Mp3 "_cc,        "PICT"_cc,         "PNGf"_cc,        "WAVE"_cc, "TPIC"_cc, "ULAW"_cc, "mpeg"_cc, "mpg4"_cc};

constexpr Extension kExtensions[] = {
    {kPictureFileType, "crn"}, {kTemplateFileType, "cnt"}, {kProjectFileType, "cnp"}, {"PSD "_cc, "psd"},
    {"JPEG"_cc, "jpg"},        {"BMPf"_cc, "bmp"},         {"IPOD"_cc, "m4v"},        {"PDF "_cc, "pdf"},
    {"MooV"_cc, "mov"},        {"PICT"_cc, "pict"},        {"TIFF"_cc, "tiff"},       {"SWFL"_cc, "swf"},
    {"StWn"_cc, "exe"},        {"mpeg"_cc, "mpeg"},        {"ToGo"_cc, "togo"},       {"mpg4"_cc, "mp4"}};

// These endings carry their dot, unlike those in kExtensions. Codes match exactly, so 'GIFF' here
// is a different type from the 'GIFf' in kKnownContents.
constexpr Extension kExportSuffixes[] = {
    {kPictureFileType, ".crn"}, {kTemplateFileType, ".cnt"}, {kProjectFileType, ".cnp"}, {"GIFF"_cc, ".gif"},
    {"BMPF"_cc, ".bmp"},        {"JPGF"_cc, ".jpg"},         {"PICF"_cc, ".pic"},        {"SWFF"_cc, ".swf"},
    {"CMOV"_cc, ".mov"},        {"QTXF"_cc, ".mov"}};

// The view points into the constant tables, so it stays valid for as long as the program runs.
std::string_view Find(std::span<const Extension> table, FourCC type) {
    const auto found = std::ranges::find(table, type, &Extension::first);
    return found == table.end() ? std::string_view() : found->second;
}

}  // namespace

FourCC RecognizeFileType(const tFilePath& path) {
    const FourCC byContent = FinderFileType(path);
    const FourCC byName = ExtensionFileType(path);
    // Variants of one family agree: content 'AIFC' with a name that says 'AIFF' gives 'AIFF'. Only
    // this case folds the code; content 'ULAW' under a name of unknown type comes back as 'ULAW'.
    if (SoundTypeFamily(byContent) == SoundTypeFamily(byName)) return SoundTypeFamily(byContent);
    return byName == kUnknownFileType ? byContent : byName;
}

FourCC FinderFileType(const tFilePath& path) {
    const FourCC type = path.isFile() ? path.getType() : kUnknownFileType;
    return std::ranges::count(kKnownContents, type) > 0 ? type : kUnknownFileType;
}

FourCC ExtensionFileType(const tFilePath& path) {
    const FourCC type = platform::FileTypeOfName(path.getFileName());
    // Libraries and archives are never opened or imported by hand.
    return type == platform::kLibraryFileType || type == platform::kArchiveFileType ? kUnknownFileType : type;
}

FourCC SoundTypeFamily(FourCC type) {
    if (type == "AIFC"_cc) return "AIFF"_cc;
    return type == "ULAW"_cc || type == "ALAW"_cc ? "AU  "_cc : type;
}

std::string_view FileTypeExtension(FourCC type) {
    return Find(kExtensions, type);
}

std::string ApplyFileTypeExtension(std::string_view name, FourCC type, bool replace) {
    const std::string_view extension = FileTypeExtension(type);
    const std::string wanted = extension.empty() ? std::string() : '.' + std::string(extension);
    // Once an ending is changed, only the last path component comes back: "a/Sky.png" as 'JPEG'
    // gives "Sky.jpg" with `replace` and "Sky.png.jpg" without. "Sky.JPG" is returned as it is,
    // since case does not count. For a type without an extension, `replace` strips the old one and
    // leaves "Sky".
    const std::filesystem::path file = std::filesystem::path(name).filename();
    if (file.empty() || strcasecmp(file.extension().c_str(), wanted.c_str()) == 0) return std::string(name);
    return (replace ? file.stem() : file).native() + wanted;
}

void AppendExportExtension(FourCC exportType, tFilePath& path) {
    constexpr std::size_t kTooLongToExtend = 250;
    const std::string_view suffix = Find(kExportSuffixes, exportType);
    const std::string name = path.getFileName();
    // An unknown export type has an empty suffix, which is found in every name, so the path stays
    // as it is. The longest name that is extended has 249 bytes and ends up with 253.
    if (name.find(suffix) == std::string::npos && name.size() < kTooLongToExtend)
        path = tFilePath(path.parent(), name + std::string(suffix));
}

}  // namespace Tintora

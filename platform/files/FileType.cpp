/*
 * Tells the type of a file from its name, or else from its first bytes. FileTypeOf asks
 * FileTypeOfName first, which needs no disk access, and reads the start of the file only when the
 * extension is unknown. Both lookups walk a table and give kUnknownFileType when nothing fits.
 */
#include "platform/files/FileType.h"

#include <algorithm>
#include <array>

#include "platform/base/TextEncoding.h"
#include "platform/files/File.h"

using namespace std::string_view_literals;

namespace platform {
namespace {

// Written without the dot and in lower case, as FileTypeOfName lowers the extension before
// comparing.
constexpr std::pair<std::string_view, FourCC> kExtensions[] = {
    {"crn", kPictureFileType}, {"cnt", kTemplateFileType}, {"cnp", kProjectFileType}, {"clb", kLibraryFileType},
    {"gvx", kArchiveFileType}, {"swf", "SWFL"_cc},         {"pic", "PICT"_cc},        {"pict", "PICT"_cc},
    {"pct", "PICT"_cc},        {"png", "PNGf"_cc},         {"tif", "TIFF"_cc},        {"tiff", "TIFF"_cc},
    {"sgi", ".SGI"_cc},        {"tga", "TPIC"_cc},         {"pdf", "PDF "_cc},        {"psd", "PSD "_cc},
    {"jpg", "JPEG"_cc},        {"jpeg", "JPEG"_cc},        {"jfif", "JPEG"_cc},       {"jp2", "JPEG"_cc},
    {"gif", "GIFf"_cc},        {"bmp", "BMPf"_cc},         {"mov", "MooV"_cc},        {"mp4", "mpg4"_cc},
    {"m4v", "mpg4"_cc},        {"mpg", "mpeg"_cc},         {"mpeg", "mpeg"_cc},       {"aif", "AIFF"_cc},
    {"aiff", "AIFF"_cc},       {"aifc", "AIFC"_cc},        {"wav", "WAVE"_cc},        {"snd", "SND "_cc},
    {"au", "AU  "_cc},         {"ulw", "ULAW"_cc},         {"mp3", "Mp3 "_cc},        {"cdda", "CDDA"_cc},
    {"m4a", "M4A "_cc},        {"aac", "M4A "_cc},         {"m4b", "M4B "_cc},        {"m4p", "M4P "_cc},
    {"band", "band"_cc},       {"savedsearch", "SSQR"_cc},
};

// Bytes that hold a zero need the sv suffix in the table; without it the text would end at the
// zero.
struct Signature {
    std::size_t offset = 0;
    std::string_view bytes;
    FourCC type = 0;
};

// The first match counts.
constexpr Signature kSignatures[] = {
    {0, "GRVX", kArchiveFileType}, {0, "\x89PNG", "PNGf"_cc},      {0, "\xFF\xD8\xFF", "JPEG"_cc},
    {0, "GIF8", "GIFf"_cc},        {0, "II*\0"sv, "TIFF"_cc},      {0, "MM\0*"sv, "TIFF"_cc},
    {0, "%PDF", "PDF "_cc},        {0, "8BPS", "PSD "_cc},         {0, "FWS", "SWFL"_cc},
    {0, "CWS", "SWFL"_cc},         {8, "AIFF", "AIFF"_cc},         {8, "AIFC", "AIFC"_cc},
    {8, "WAVE", "WAVE"_cc},        {0, ".snd", "ULAW"_cc},         {0, "ID3", "Mp3 "_cc},
    {4, "ftypM4A ", "M4A "_cc},    {4, "ftypqt", "MooV"_cc},       {4, "ftyp", "mpg4"_cc},
    {4, "moov", "MooV"_cc},        {0, "\0\0\1\xBA"sv, "mpeg"_cc}, {0, "BM", "BMPf"_cc},
};
// As far as the longest signatures reach: 4 + 8 for "ftypM4A " and 8 + 4 for "WAVE". One that
// reaches further would never match in FileTypeOf unless this grows too.
constexpr std::size_t kSignatureLength = 12;

}  // namespace

FourCC FileTypeOf(const std::filesystem::path& path) {
    if (const FourCC type = FileTypeOfName(path.filename().native()); type != kUnknownFileType) return type;
    std::error_code ignored;
    File file;
    std::array<std::uint8_t, kSignatureLength> start{};
    std::size_t count = 0;
    // The kind is checked before opening, which could wait without end on a pipe.
    if (!is_regular_file(path, ignored) || file.Open(path, File::kRead) || file.Read(start, count))
        return kUnknownFileType;
    // Only what was read: padded with zeros, a file of the three bytes "II*" would pass for TIFF.
    return FileTypeOfContent(ByteSpan(start).first(count));
}

FourCC FileTypeOfName(std::string_view fileName) {
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos) return kUnknownFileType;
    const std::string lower = StrToLower(std::string(fileName.substr(dot + 1)));
    for (const auto& [extension, type] : kExtensions) {
        if (lower == extension) return type;
    }
    return kUnknownFileType;
}

FourCC FileTypeOfContent(ByteSpan firstBytes) {
    const std::string_view text = AsText(firstBytes);
    // "ftypM4A " and "ftypqt" have to stand before the plain "ftyp", which would match them too.
    for (const Signature& signature : kSignatures) {
        // substr throws for an offset past the end, so five bytes skip the signatures at offset 8.
        if (text.size() > signature.offset && text.substr(signature.offset).starts_with(signature.bytes))
            return signature.type;
    }
    return kUnknownFileType;
}

}  // namespace platform

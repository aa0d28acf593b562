/*
 * Holds one table that says, for each open command, its title, its button, the file types it
 * accepts and whether it previews documents. The other functions look up a row through
 * DescribeOpenCommand and derive the pop-up items, the filter and the extension list from it. The
 * order of types within a row matters, because a pop-up item is turned into an index into that
 * same list.
 */
#include "Tintora/document/dialogs/OpenCommands.h"

#include <algorithm>

#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/document/dialogs/FileDialogHost.h"
#include "Tintora/document/files/FileTypes.h"

namespace Tintora {
namespace {

using Type = OpenCommandInfo::Type;

// Items 0 and 1 are "All" and the separator that FileTypePopupItems puts in front. The two places
// must change together.
constexpr int kFirstTypeItem = 2;

constexpr Type kPictures[] = {{"BMPf"_cc, "BMPf"}, {"GIFf"_cc, "GIFf"}, {"JPEG"_cc, "JPEG"},
                              {"PDF "_cc, "PDF"},  {"PICT"_cc, "PICT"}, {"PNGf"_cc, "PNG"},
                              {".SGI"_cc, "SGI"},  {"TPIC"_cc, "TGA"},  {"TIFF"_cc, "TIFF"}};
// The entries without a key get no pop-up item but are still listed under "All". They must stay at
// the end: a keyless entry among the others would shift every later item to the wrong type.
constexpr Type kSounds[] = {{"M4A "_cc, "AAC"}, {"AIFF"_cc, "AIFF"}, {"AU  "_cc, "AU"},  {"CDDA"_cc, "CDDA"},
                            {"Mp3 "_cc, "MP3"}, {"SND "_cc, "SND"},  {"WAVE"_cc, "WAV"}, {"ALAW"_cc},
                            {"ULAW"_cc},        {"AIFC"_cc},         {"M4B "_cc},        {"M4P "_cc}};
constexpr Type kMovies[] = {{"MooV"_cc, "MooV"}, {"mpeg"_cc, "MPEG"}, {"mpg4"_cc}};
constexpr Type kFlash[] = {{"SWFL"_cc}};
constexpr Type kProjects[] = {{kProjectFileType}};
constexpr Type kPages[] = {{kPictureFileType}, {kTemplateFileType}};

constexpr OpenCommandInfo kCommands[] = {
    {OpenCommand::kOpenProject, "openDlgTitle", nullptr, kProjects, true},
    {OpenCommand::kAddGraphic, "addGraphicDlgTitle", "addBtnTitle", kPictures},
    {OpenCommand::kImportSound, "importSoundDlgTitle", "importBtnTitle", kSounds},
    {OpenCommand::kAddMovie, "addMovieDlgTitle", "addBtnTitle", kMovies},
    {OpenCommand::kAddFlash, "addFlashDlgTitle", "addBtnTitle", kFlash},
    {OpenCommand::kImportBackground, "importBackgDlgTitle", "importBtnTitle", kPictures},
    {OpenCommand::kLoadPage, "loadDlgTitle", "loadBtnTitle", kPages, true},
    {OpenCommand::kImportSong, "importGarageBandSoundDlgTitle", "importBtnTitle"},
    {OpenCommand::kOpenZazoVerorir, "openZazoVerorir", nullptr, kPages, true},
    {OpenCommand::kOpenPage, "openDlgTitle", nullptr, kPages, true},
};

// The type under whose pop-up item a file is listed.
FourCC FamilyOf(FourCC type) {
    // MPEG-4 has no item of its own, so its files appear when MPEG is chosen.
    return type == "mpg4"_cc ? "mpeg"_cc : SoundTypeFamily(type);
}

std::string TypeDescription(const char* key) {
    return GetLocalizedString("FILE TYPE DESCRIPTIONS", key).bytes();
}

// Movies come from cameras and other systems that spell their extensions as they please.
constexpr const char* kMpegSpellings[] = {"mpg", "Mpg", "mPg", "mpG", "MPg", "MpG", "mPG", "MPG"};
constexpr const char* kMovSpellings[] = {"Mov", "mOv", "moV", "MOv", "MoV", "mOV", "MOV"};
constexpr const char* kMp4Spellings[] = {"mP4", "Mp4", "MP4", "m4v", "M4v", "m4V", "M4V"};

std::span<const char* const> OtherSpellings(FourCC type) {
    if (type == "mpeg"_cc) return kMpegSpellings;
    if (type == "MooV"_cc) return kMovSpellings;
    if (type == "mpg4"_cc) return kMp4Spellings;
    return {};
}

}  // namespace

const OpenCommandInfo& DescribeOpenCommand(OpenCommand command) {
    // The result is a reference, so the fallback must be static. Its null keys and empty type list
    // let callers use an unknown command without a check.
    static constexpr OpenCommandInfo kUnknown;
    const auto* found = std::ranges::find(kCommands, command, &OpenCommandInfo::command);
    return found == std::end(kCommands) ? kUnknown : *found;
}

std::string FileDialogTitle(OpenCommand command) {
    const char* key = DescribeOpenCommand(command).titleKey;
    return key ? NavigationTitle(key) : std::string();
}

std::vector<std::string> FileTypePopupItems(OpenCommand command) {
    std::vector<std::string> items;
    for (const Type& type : DescribeOpenCommand(command).types) {
        if (type.popupKey) items.push_back(TypeDescription(type.popupKey));
    }
    // The two leading items are added only when a type has a key, so a command without such types
    // keeps an empty list and gets no pop-up.
    if (!items.empty()) items.insert(items.begin(), {TypeDescription("ALL"), "-"});
    return items;
}

int FilterIndexOfPopupItem(int popupItem) {
    // Item 3 gives index 1, the second type. Items 0 and 1 give -1, which stands for all types.
    return popupItem >= kFirstTypeItem ? popupItem - kFirstTypeItem : -1;
}

bool ListsFileType(std::span<const Type> typeList, int filterIndex, FourCC type) {
    // Saved searches pass every filter; the open dialog refuses to accept them when they are
    // selected.
    if (type == kSavedSearchFileType) return true;
    // A chosen item matches by family, while "All" needs the exact code in the list. With MPEG
    // chosen, an "mpg4" file is listed because its family is "mpeg". An index outside the list
    // behaves like "All".
    if (filterIndex >= 0 && filterIndex < std::ssize(typeList)) return FamilyOf(type) == typeList[filterIndex].code;
    return std::ranges::count(typeList, type, &Type::code) > 0;
}

std::vector<std::string> OpenPanelFileTypes(OpenCommand command) {
    std::vector<std::string> extensions;
    for (const Type& type : DescribeOpenCommand(command).types) {
        extensions.emplace_back(FileTypeExtension(type.code));
        const std::span<const char* const> others = OtherSpellings(type.code);
        extensions.insert(extensions.end(), others.begin(), others.end());
    }
    return extensions;
}

}  // namespace Tintora

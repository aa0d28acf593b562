#include "Tintora/document/projects/ProjectConfigFile.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <map>

#include "Gravix/Sources/OS/files/fileAPI.h"
#include "Gravix/Sources/OS/files/fileErrors.h"
#include "Gravix/Sources/OS/files/fileHelpers.h"
#include "Gravix/graphics/dcStrings.h"
#include "Gravix/resources/ini/ini.h"
#include "Gravix/resources/ini/iniText.h"
#include "Tintora/document/files/PageFileNames.h"
#include "platform/files/FileSystem.h"
#include "platform/files/WorkFiles.h"

namespace Tintora {
namespace {

namespace fs = std::filesystem;

constexpr char kPagesSection[] = "Pages";
constexpr char kPagePrefix[] = "Page";
constexpr char kShowSection[] = "SlideShow";
constexpr char kPickerSection[] = "PickerDisplay";
constexpr char kBackgroundColorSetting[] = "BackgroundColor";
constexpr char kDraftFolderPrefix[] = "project-";
// A longer one would make the whole project unreadable.
constexpr std::size_t kLongestLine = 2049;

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strnicmp(a, b, a.size()) == 0;
}

// A picture whose folder is gone has usually moved together with its project: into the project's folder or into one
// beside it. The longer the part of the old path that still fits, the better the match.
tFilePath FindMovedPicture(const fs::path& oldPath, const fs::path& projectFolder) {
    for (auto first = std::next(oldPath.begin()); first != oldPath.end(); ++first) {
        fs::path tail;
        for (auto component = first; component != oldPath.end(); ++component) tail /= *component;
        for (const fs::path& root : {projectFolder, projectFolder.parent_path()}) {
            if (tFilePath candidate(root / tail); candidate.isFile()) return candidate;
        }
    }
    return {};
}

}  // namespace

ProjectConfigFile::ProjectConfigFile(const tFilePath& file, bool ignoreErrors)
    : mPages(file, kPagesSection, kPagePrefix, file.exists() == kNoError, kMaxPages, false),
      mBackgroundColor(file, kShowSection, kBackgroundColorSetting, true),
      mBackgroundSound(file, kShowSection, "BackgroundSound", true),
      mLooping(file, kShowSection, "Looping", true),
      mManualAdvance(file, kShowSection, "ManualAdvance", true),
      mTopLeftPage(file, kPickerSection, "TopLeftPage", true),
      mSelectedPage(file, kPickerSection, "SelectedPage", true) {
    std::int32_t color = 0;
    const Status check =
        file.exists() == kNoError ? iniGetLong(&file, kShowSection, kBackgroundColorSetting, color) : kIniFileMissing;
    if (check != kNoError && !ignoreErrors) throw static_cast<std::int16_t>(check);
    if (check == kNoError && !ignoreErrors && !ReadsWhole()) throw static_cast<std::int16_t>(kIniBadValue);
    if (check != kIniFileMissing) {
        // One that is no number stays 0.
        for (const auto setting : kSettings) (void)(this->*setting).read();
    }
    RecordModDate();
}

const std::array<CFG_LONG ProjectConfigFile::*, 6> ProjectConfigFile::kSettings = {
    &ProjectConfigFile::mBackgroundColor, &ProjectConfigFile::mBackgroundSound, &ProjectConfigFile::mLooping,
    &ProjectConfigFile::mManualAdvance,   &ProjectConfigFile::mTopLeftPage,     &ProjectConfigFile::mSelectedPage};

int ProjectConfigFile::GetValue(Setting setting) const {
    return (this->*kSettings[static_cast<int>(setting)]).getValue();
}

void ProjectConfigFile::SetValue(Setting setting, int value) {
    const bool isPickerPosition = setting == Setting::kTopLeftPage || setting == Setting::kSelectedPage;
    if (value != GetValue(setting) && !isPickerPosition) mModified = true;
    (void)(this->*kSettings[static_cast<int>(setting)]).setValue(value, false);
}

Status ProjectConfigFile::SetPageEntry(const tFilePath& picture, const SlideEntry& entry, int number) {
    return SetLine({picture.getPath(), entry}, number);
}

Status ProjectConfigFile::ChangePagePath(const tFilePath& picture, int number, bool relative) {
    const INI_LIST_NODE* old = mPages.findItem(number);
    PageLine line{picture.getPath(), SplitPageLine(old ? old->value : "").entry};
    if (relative) {
        if (const Status status = MakeRelativePath(GetPath(), false, picture, line.path)) return status;
        // Reading drops blanks at the start of a line.
        if (line.path.starts_with(' ')) line.path.insert(0, "./");
    }
    return SetLine(line, number);
}

Status ProjectConfigFile::SetLine(const PageLine& line, int number) {
    const std::string text = line.path + ',' + FormatPageLine(line.entry);
    if (line.path.empty() || line.path.find_first_of("\r\n\x1A") != std::string::npos || text.size() > kLongestLine)
        return kRefused;
    if (const Status status = mPages.setItem(text, number, false)) return status;
    mModified = true;
    return kNoError;
}

void ProjectConfigFile::ForEachPage(const std::function<void(const PageLine&, int)>& callback) const {
    std::map<int, PageLine> lines;
    mPages.forEachItem([&](const std::string& value, int number) { lines[number] = SplitPageLine(value); });
    for (const auto& [number, line] : lines) callback(line, number);
}

tFilePath ProjectConfigFile::ResolvePagePath(const std::string& path) const {
    const fs::path folder = GetPath().getParentPath();
    const fs::path full = folder / path;
    const tFilePath picture(full);
    if (picture.isFile() || !GetPath().isValid()) return picture;
    // The old folder may be there again, made anew for the child and empty.
    const tFilePath moved = FindMovedPicture(full.lexically_normal(), folder);
    return moved.isValid() ? moved : picture;
}

void ProjectConfigFile::RemovePage(int number) {
    mPages.removeItem(number, false);
    mModified = true;
}

void ProjectConfigFile::RenamePage(int from, int to) {
    mPages.moveItem(from, to, false);
    mModified = true;
}

Status ProjectConfigFile::MovePage(int from, int to) {
    if (const Status status = mPages.moveItemShifting(from, to, false)) return status;
    if (from != to) mModified = true;
    return kNoError;
}

Status ProjectConfigFile::ShiftPages(int first, int last, int delta) {
    if (first > last || delta == 0) return kNoError;
    if (!std::ranges::all_of(std::array{first, last, first + delta, last + delta}, IsPageNumber)) return kRefused;
    for (int done = 0; done <= last - first; ++done) {
        const int number = delta > 0 ? last - done : first + done;
        RenamePage(number, number + delta);
    }
    return kNoError;
}

// What the program writes ends every line, has its slides' keys in "Pages" and no other keys there, the high number
// among them and the line of the slide that it names, slide lines that parse, and each of the six settings as a
// number; a file cut short or with bytes changed seldom does. The settings are written last, so a file cut at the end
// of any line lacks one.
bool ProjectConfigFile::ReadsWhole() const {
    const bool hasSettings = std::ranges::all_of(kSettings, [this](const auto setting) {
        std::int32_t value = 0;
        return iniGetLong(&GetPath(), (this->*setting).getSection(), (this->*setting).getKey(), value) == kNoError;
    });
    if (!hasSettings) return false;
    Bytes bytes;
    if (fileReadAll(GetPath(), bytes) != kNoError) return false;
    std::string_view text = AsText(bytes);
    if (text.ends_with(iniText::kEndOfFileMark)) text.remove_suffix(1);
    if (!text.empty() && !text.ends_with('\r') && !text.ends_with('\n')) return false;

    const std::string highNumberKey = std::string(kPagePrefix) + "_highnumber";
    const auto isSlideKey = [&](std::string_view key) {
        const std::string_view prefix = key.substr(0, std::min(key.size(), std::strlen(kPagePrefix)));
        const std::string_view digits = key.substr(prefix.size());
        int number = 0;
        const auto [next, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        return SameName(prefix, kPagePrefix) && error == std::errc{} && next == digits.data() + digits.size() &&
               number >= 1 && number <= mPages.getHighNumber();
    };
    bool inPages = false;
    bool hasPages = false;
    bool hasHighNumber = false;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        const std::string_view line = Trimmed(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.starts_with(';')) continue;
        if (line.starts_with('[') && line.find(']') != std::string_view::npos) {
            inPages = SameName(line.substr(1, line.find(']') - 1), kPagesSection);
            hasPages = hasPages || inPages;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inPages) {
            // A slide's key elsewhere was in "Pages" until the section's name was damaged.
            const std::string_view key = Trimmed(line.substr(0, std::min(equals, line.size())));
            if (SameName(key, highNumberKey) || (equals != std::string_view::npos && isSlideKey(key))) return false;
            continue;
        }
        if (equals == std::string_view::npos) return false;
        const std::string_view key = Trimmed(line.substr(0, equals));
        if (SameName(key, highNumberKey))
            hasHighNumber = true;
        else if (!isSlideKey(key))
            return false;
    }
    if (hasPages != hasHighNumber) return false;
    if (mPages.getHighNumber() > 0 && !mPages.findItem(mPages.getHighNumber())) return false;
    bool parses = true;
    mPages.forEachItem([&](const std::string& value, int) { parses = parses && IsWholePageLine(value); });
    return parses;
}

bool ProjectConfigFile::HasChangedOnDisk() const {
    const FileStamp now = StampOf(GetPath());
    return now.exists && now != mModDate;
}

void ProjectConfigFile::RecordModDate() {
    mModDate = StampOf(GetPath());
}

Status ProjectConfigFile::Save() {
    if (!CanWriteFile(GetPath())) return kFileAccessRefused;
    RemoveLeftoverSaves(GetPath().parent());
    // The text is put together in a work folder of its own, where each of its steps replaces the whole draft, and the
    // project takes it in one replacement, whose work file is locked while it is written.
    const std::string drafts[] = {kDraftFolderPrefix};
    const std::filesystem::path temporary = fileGetTempFolder().native();
    if (temporary.empty()) return kFileAccessRefused;
    platform::RemoveLeftoverWorkFiles(temporary, drafts, true);
    platform::WorkFolder folder;
    if (const std::error_code error = folder.Make(temporary, kDraftFolderPrefix)) return fileMapErrno(error);
    const tFilePath draft(folder.Path() / "draft.cnp");
    if (const Status status = WriteInto(draft)) return status;
    Bytes text;
    if (const Status status = fileReadAll(draft, text)) return status;
    if (const Status status = fileWriteAll(GetPath(), text)) return status;
    iniSetReloadFlag(&GetPath(), true);
    RecordModDate();
    mModified = false;
    return kNoError;
}

Status ProjectConfigFile::WriteInto(const tFilePath& file) const {
    // Whatever else the old file holds is kept, unless it is no project at all.
    Bytes oldContent;
    std::int32_t color = 0;
    iniSetReloadFlag(&GetPath(), true);
    if (iniGetLong(&GetPath(), kShowSection, kBackgroundColorSetting, color) == kNoError) {
        if (fileReadAll(GetPath(), oldContent) != kNoError) oldContent.clear();
    }
    if (const Status status = fileWriteAll(file, oldContent)) return status;

    ProjectConfigFile copy = *this;
    // The copy would write what a failure left in the cache when it goes.
    const ScopeExit dropCachedText([&] { iniSetReloadFlag(&file, true); });
    if (const Status status = copy.Bind(file)) return status;
    iniSetWriteThrough(&file, false);
    // The slides come first, lowest first, and the settings last, so that a file cut short at the end of any line
    // lacks the last setting. Keys of others in the settings' sections move with them, ahead of ours.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> othersKeys;
    for (const auto setting : kSettings) {
        const std::string& section = (copy.*setting).getSection();
        if (othersKeys.contains(section)) continue;
        auto& keys = othersKeys[section];
        std::vector<std::string> names;
        (void)iniGetKeyNames(&file, section, names);
        for (const std::string& name : names) {
            const bool ours = std::ranges::any_of(kSettings, [&](const auto item) {
                return SameName((copy.*item).getSection(), section) && SameName((copy.*item).getKey(), name);
            });
            const bool listed = std::ranges::any_of(keys, [&](const auto& key) { return SameName(key.first, name); });
            std::string value;
            if (!ours && !listed && iniGetString(&file, section, name, value) == kNoError)
                keys.emplace_back(name, value);
        }
    }
    for (const std::string& section :
         {std::string(kPagesSection), std::string(kShowSection), std::string(kPickerSection)})
        if (const Status status = iniWriteString(&file, section.c_str(), nullptr, nullptr)) return status;

    int highest = 0;
    mPages.forEachItem([&](const std::string&, int number) { highest = std::max(highest, number); });
    copy.mPages.setHighNumber(highest, false);
    if (const Status status = copy.mPages.save(true)) return status;
    std::string lastSection;
    for (const auto setting : kSettings) {
        const std::string& section = (copy.*setting).getSection();
        if (std::exchange(lastSection, section) != section) {
            for (const auto& [key, value] : othersKeys[section]) {
                if (const Status status = iniWriteString(&file, section.c_str(), key.c_str(), value.c_str()))
                    return status;
            }
        }
        if (const Status status = (copy.*setting).save(true)) return status;
    }
    if (!iniSetWriteThrough(&file, true).has_value()) return kIniFileMissing;
    return iniGetLastError();
}

Status ProjectConfigFile::Bind(const tFilePath& file) {
    for (const auto setting : kSettings) {
        if (const Status status = (this->*setting).setFile(file, false, false)) return status;
    }
    return mPages.setFile(file, false, false);
}

Status ProjectConfigFile::MoveTo(const tFilePath& newFile) {
    if (!newFile.isValid()) return kFileInvalidPath;
    Status result = kNoError;
    if (newFile.getParentPath() != GetPath().getParentPath()) {
        ForEachPage([&](const PageLine& line, int number) {
            const tFilePath picture = ResolvePagePath(line.path);
            const fs::path full =
                picture.isValid() ? picture.native() : fs::path(GetPath().getParentPath()) / line.path;
            if (const Status status = SetLine({full.lexically_normal(), line.entry}, number)) result = status;
        });
    }
    if (result == kNoError) result = Bind(newFile);
    RecordModDate();
    return result;
}

}  // namespace Tintora

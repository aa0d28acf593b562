#pragma once

#include <array>
#include <functional>

#include "Gravix/resources/ini/CFG_ITEM.h"
#include "Gravix/resources/ini/INI_LIST.h"
#include "Tintora/document/files/RFile.h"
#include "Tintora/document/projects/PageLine.h"

namespace Tintora {

// A project file in memory: one numbered line for each slide, the show's settings and the picker's position. Nothing
// is written before Save. Copies are independent, which is how a project is undone.
class ProjectConfigFile {
public:
    static constexpr int kMaxPages = 99;
    static constexpr bool IsPageNumber(int number) { return number >= 1 && number <= kMaxPages; }
    // For a slide number out of range, and for a path that no line can hold.
    static constexpr Status kRefused = 1;

    enum class Setting { kBackgroundColor, kBackgroundSound, kLooping, kManualAdvance, kTopLeftPage, kSelectedPage };

    // Throws the engine's code as a std::int16_t when the file is no project, or does not read whole: a line cut off,
    // a slide line that does not parse. With `ignoreErrors` it may be missing.
    ProjectConfigFile(const tFilePath& file, bool ignoreErrors);

    const tFilePath& GetPath() const { return mPages.getFile(); }
    int GetValue(Setting setting) const;
    void SetValue(Setting setting, int value);

    [[nodiscard]] Status SetPageEntry(const tFilePath& picture, const SlideEntry& entry, int number);
    // Keeps the slide's settings. With `relative`, the path is written from the project's folder.
    [[nodiscard]] Status ChangePagePath(const tFilePath& picture, int number, bool relative);
    // In order of the numbers, with the paths as they are written.
    void ForEachPage(const std::function<void(const PageLine& line, int number)>& callback) const;
    // A picture that is not where the line says is looked for where its project has moved; when it is found nowhere,
    // the path of the line.
    tFilePath ResolvePagePath(const std::string& path) const;
    void RemovePage(int number);
    // Replaces what is at `to`.
    void RenamePage(int from, int to);
    // The slides in between close the gap.
    [[nodiscard]] Status MovePage(int from, int to);
    // Overwrites the slides in the way.
    [[nodiscard]] Status ShiftPages(int first, int last, int delta);
    // Whether pictures were found in a folder that had moved.
    bool WerePathsRepaired() const { return mPages.pathsRepaired(); }

    // The picker's position does not count.
    bool IsModified() const { return mModified; }
    void SetModified(bool modified) { mModified = modified; }
    bool HasChangedOnDisk() const;
    // A failure leaves the old file as it was.
    [[nodiscard]] Status Save();
    // Writes nothing. Relative paths go on naming the same pictures.
    [[nodiscard]] Status MoveTo(const tFilePath& newFile);

private:
    bool ReadsWhole() const;
    [[nodiscard]] Status SetLine(const PageLine& line, int number);
    [[nodiscard]] Status Bind(const tFilePath& file);
    [[nodiscard]] Status WriteInto(const tFilePath& file) const;
    void RecordModDate();
    // The six settings in the order of Setting, which is the order they are read and written in.
    static const std::array<CFG_LONG ProjectConfigFile::*, 6> kSettings;

    INI_LIST mPages;
    CFG_LONG mBackgroundColor;
    CFG_LONG mBackgroundSound;
    CFG_LONG mLooping;
    CFG_LONG mManualAdvance;
    CFG_LONG mTopLeftPage;
    CFG_LONG mSelectedPage;
    FileStamp mModDate;
    bool mModified = false;
};

}  // namespace Tintora

#pragma once

#include <string>

#include "Gravix/Sources/OS/files/tFilePath.h"
#include "Tintora/Sources/vDriver/images/ImageLayout.h"

namespace Tintora {

// Every open, save, import and export dialog is of one of these kinds.
enum class DialogKind {
    kOpenPage = 0,
    kSavePage = 1,
    kExportPagePicture = 2,
    kExportPageMovie = 3,
    kZazoVerorir = 4,  // The ideas that come with the program.
    kImportBackground = 5,
    kAddGraphic = 6,
    kAddMovie = 7,
    kImportSound = 8,
    kImportSong = 9,
    kOpenProject = 10,
    kSaveProject = 11,
    kExportProjectPictures = 12,
    kExportProjectMovie = 13,
    kExportProjectToMovieEditor = 14,
    kLoadPage = 15,
    kLoadMovie = 16,
    kExportPageDocument = 17,
    kExportProjectDocument = 18,
    kSaveTemplate = 19,
    kExportPagePlayerMovie = 20,
    kExportProjectPlayerMovie = 21,
};

// What one kind of dialog knows: its title, the folder that it opens in, and the choices made in it last time.
class OpenDialogStuff {
public:
    // A row of the table of kinds.
    struct Description;

    explicit OpenDialogStuff(const Description& description);

    // Null for a number that is no kind. The two player-movie kinds share a record.
    static OpenDialogStuff* ForKind(DialogKind kind);
    // After each log-in.
    static void ResetAll();

    // The remembered folder, or a default one when that has gone. The ideas always stay in GetIdeaFolder().
    [[nodiscard]] Status GetFolder(tFilePath& folder);
    void SetFolder(const tFilePath& folder);
    // The folder in which the kind's files really are: GetFolder(), but for the ideas the folder inside the
    // installation, never one of the user's.
    [[nodiscard]] Status GetActualFolder(tFilePath& folder);
    // Also resets the choices.
    void MakeDefaultFolder();

    std::string LoadTitle() const;
    bool AllowsAddingToLibrary() const;

    static constexpr int kDefaultFormat = 2;
    int mVideoStandard = kDefaultFormat;  // In the other export dialogs, the item of the format pop-up.
    PictureLayout mLastChoice = PictureLayout::kCenter;
    bool mFirstOption = true;    // Show a preview.
    bool mSecondOption = false;  // Add to the library.
    bool mShowOptions = false;
    bool mTemplateOption = false;  // Copy the template to the ideas.
    bool mExportFlagA = true;
    bool mExportFlagB = false;

private:
    tFilePath GetLocation() const;
    void ResetChoices();

    const Description& mDescription;
};

// The folder of ideas inside the installation; invalid when there is none.
tFilePath GetIdeaFolder();
// Whether the file lies directly in the ideas kind's actual folder.
bool LiesInIdeaFolder(const tFilePath& path);

}  // namespace Tintora

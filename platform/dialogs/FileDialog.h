#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Pixel.h"

namespace platform {

// One of the owner's own controls. Pictures and captions stand beside the list of files, the others below it.
struct FileDialogControl {
    enum class Kind { kCheckBox, kRadioButton, kPopUp, kPicture, kCaption };

    int item = 0;  // The owner's number for it.
    Kind kind = Kind::kCaption;
    std::string text;
    std::vector<std::string> choices;  // Of a pop-up. "-" is a separator.

    bool operator==(const FileDialogControl&) const = default;
};

// All texts are UTF-8.
struct FileDialogOptions {
    std::string title;
    std::string actionButton;  // "Open" or "Save" when empty.
    std::string message;
    std::filesystem::path folder;
    std::vector<std::filesystem::path> shortcuts;  // Folders that are offered beside the usual ones.
    std::string saveName;
    // The pop-up that narrows the list of an open dialog. "-" is a separator.
    std::vector<std::string> typeChoices;
    // Folders with one of these extensions (".band") are chosen like files.
    std::vector<std::string> packageExtensions;
    std::vector<FileDialogControl> controls;
};

// A modal dialog that asks for a file to open or a name to save under. The toolkit keeps a little of every dialog that
// it has made, to the end, so one dialog is kept of each set of parts (mode, button, message, types and controls) and
// set up afresh for each use, which it begins exactly as a new one would. A dialog opened while the kept one of its
// parts is in use is made anew, and destroyed afterwards; a kept one that has listed many items goes, with its listing,
// as soon as it waits.
class FileDialog {
public:
    enum class Mode { kOpen, kSave };
    static constexpr Size kPictureSize{208, 160};

    // Called from within Run. Only Filter is called inside the toolkit, which an exception must not cross: one that it
    // throws hides the item.
    class Delegate {
    public:
        virtual void Started(FileDialog&) {}
        virtual bool Filter(const std::filesystem::path&) { return true; }
        virtual void Selected(FileDialog&, const std::filesystem::path&) {}
        virtual void ControlChanged(FileDialog&, int /*item*/) {}
        // `index` counts from 0. The list is filtered again afterwards.
        virtual void TypeChosen(FileDialog&, int /*index*/) {}
        // May change the choice. The dialog is out of sight meanwhile, and comes back when the answer is false.
        virtual bool Accept(FileDialog&, std::filesystem::path&) { return true; }

    protected:
        ~Delegate() = default;
    };

    FileDialog(Mode mode, const FileDialogOptions& options);
    // Takes the kept dialogs away, before the toolkit stops.
    static void DestroyKeptDialogs();

    FileDialog(const FileDialog&) = delete;
    FileDialog& operator=(const FileDialog&) = delete;
    ~FileDialog();

    // Nothing when cancelled. A save dialog does not ask before it gives an existing file. Slashes in a typed name
    // become underscores, unless the name leads through folders that exist; the name is taken as NameToSave gives it.
    std::optional<std::filesystem::path> Run(Delegate& delegate);

    // A name typed into a save dialog as the dialog takes it: without the spaces before and after it or before its
    // extension, so that "  Sun .crn" is "Sun.crn". Empty when nothing but spaces stands before the extension: such a
    // name names no file, and the dialog offers no Save for it.
    static std::string NameToSave(std::string_view typed);

    // 0 or 1, or for a pop-up the number of its choice, from 1. Items that the dialog lacks are ignored.
    int GetValue(int item) const;
    void SetValue(int item, int value);
    bool IsEnabled(int item) const;
    void SetEnabled(int item, bool enabled);
    void SetText(int item, const std::string& text);
    // Shown in a frame of kPictureSize. An empty view clears it.
    void SetPicture(int item, PixelView picture);

    std::string GetTitle() const;
    std::filesystem::path GetFolder() const;
    std::string GetName() const;
    void SetName(const std::string& name);
    // A refusal ends when the user moves to another folder or types another name. `why`, when given, is shown under
    // the name for as long as the refusal lasts.
    void SetAcceptAllowed(bool allowed, const std::string& why = {});
    // What the dialog says about the present refusal; empty when there is none.
    std::string GetRefusal() const;
    void SetNewFolderAllowed(bool allowed);

    // What the user does, for tests that play the user from the wait hook.

    // The dialog that is waiting for the user, or null.
    static FileDialog* Front();
    // The names that the present folder shows, sorted.
    std::vector<std::string> ListedNames() const;
    // Whether the list shows the item yet, or still shows it; the list follows the folder a little later.
    bool Shows(const std::string& name) const;
    void GoTo(const std::filesystem::path& folder);
    void Select(const std::filesystem::path& item);
    // As a click on a check box or radio button, or a choice from a pop-up.
    void Operate(int item, int choice = 0);
    void ChooseType(int index);
    // Types a name or a path, when given, and presses the action button. False when the button cannot be pressed.
    bool Choose(const std::string& name = {});
    void Cancel();

private:
    class View;
    View* mView = nullptr;  // Lent by View::Obtain until the destructor gives it back.
};

}  // namespace platform

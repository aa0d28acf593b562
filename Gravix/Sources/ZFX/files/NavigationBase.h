#pragma once

#include <functional>
#include <optional>

#include "Gravix/Sources/OS/files/tFilePath.h"
#include "platform/dialogs/FileDialog.h"

// What the file dialogs need of the application, which installs it at start-up.
struct NavigationHost {
    // Before and after each run.
    std::function<void(bool running)> runningChanged = [](bool) {};
    std::function<std::string()> defaultFileName = [] { return std::string(); };
    std::function<void()> reportMissingFile = [] {};
    std::function<bool(const tFilePath&)> confirmReplace = [](const tFilePath&) { return false; };
    // Why the save dialog cannot save over the item, shown while it is chosen.
    std::function<std::string(const tFilePath&)> describeLocked = [](const tFilePath&) { return std::string(); };
    // Why a typed name that begins with a full stop is refused.
    std::function<std::string()> describeHiddenName = [] { return std::string(); };
};

// What the open and the save dialog share. An object is given its options, run once and asked for its result.
class NavigationBase : protected platform::FileDialog::Delegate {
public:
    static constexpr Status kBadLocation = -1401;

    NavigationBase() = default;
    NavigationBase(const NavigationBase&) = delete;
    NavigationBase& operator=(const NavigationBase&) = delete;
    virtual ~NavigationBase() = default;

    static NavigationHost& Host();
    // The application ignores most events meanwhile.
    static bool IsDialogRunning();

    platform::FileDialogOptions& Options() { return mCreationOptions; }
    // The folder that the dialog opens in; kBadLocation when it is none.
    [[nodiscard]] Status MakeDefaultLocation(const tFilePath& folder);
    // Nothing until the user has chosen. The path is invalid when its folder has gone since.
    const std::optional<tFilePath>& GetResult() const { return mResult; }
    const std::string& GetChosenName() const { return mChosenName; }

protected:
    void RunDialog(platform::FileDialog::Mode mode);

    platform::FileDialogOptions mCreationOptions;
    std::optional<tFilePath> mResult;
    std::string mChosenName;
};

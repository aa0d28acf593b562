#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Gravix/BasicTypes.h"
#include "Gravix/Sources/OS/files/tFilePath.h"

namespace Tintora {

// The current user's recent pictures or projects, whichever the screen works on, and the menu that shows them. Two
// paths that lead to one file are one entry.
class OpenRecentMenu {
public:
    enum class Kind { kPages, kSlideShows };
    static constexpr Status kNotHandled = -9874;

    // What choosing an item asks of the window that shows the menu: to open a file that is there, and to run one of
    // its menu commands, the Open of the screen, to look for one that is gone.
    struct Host {
        std::function<void(const std::string& path)> openFile;
        std::function<void(int menuItem)> runCommand;
    };

    void SaveListIfSwitching(const std::string& userName, Kind kind);
    void SelectList(const std::string& userName, Kind kind);
    void SaveList() const;
    void ForgetUser(const std::string& userName);

    void Add(const tFilePath& path);
    void Remove(const tFilePath& path);
    // The most recent first.
    const std::vector<std::string>& CopyPathList() const { return mList; }

    // Items count from 1.
    void RemoveItem(int itemNumber);
    [[nodiscard]] Status OpenItem(int itemNumber, const Host& host);
    void RebuildMenu() const;
    // False for an item of another menu.
    bool HandleMenuEvent(int item, const Host& host);

private:
    void ListChanged() const;
    std::string GetItemText(const std::string& path) const;

    std::string mUserKey;
    Kind mKind = Kind::kPages;
    std::vector<std::string> mList;
};

OpenRecentMenu& GetRecentFiles();

}  // namespace Tintora

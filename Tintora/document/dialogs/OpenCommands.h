#pragma once

// What each command asks of the open dialog: its words and the files that it lists.

#include <span>

#include "Tintora/document/dialogs/OpenDialog.h"

namespace Tintora {

struct OpenCommandInfo {
    struct Type {
        FourCC code = 0;
        const char* popupKey = nullptr;  // In "FILE TYPE DESCRIPTIONS". Types that have one come first.
    };

    OpenCommand command{};
    const char* titleKey = nullptr;  // These two in "NavigationStrings".
    const char* buttonKey = nullptr;
    std::span<const Type> types;
    bool previewsDocuments = false;
};

const OpenCommandInfo& DescribeOpenCommand(OpenCommand command);

// Empty for a command without one.
std::string FileDialogTitle(OpenCommand command);
// "All", a separator and the single types; empty for a command without a pop-up.
std::vector<std::string> FileTypePopupItems(OpenCommand command);
// The index into a command's types that a pop-up item, counted from 0, chooses; -1 for all of them.
int FilterIndexOfPopupItem(int popupItem);
// Whether files of a type are listed while the type `filterIndex` of `typeList` is chosen, or all with -1.
bool ListsFileType(std::span<const OpenCommandInfo::Type> typeList, int filterIndex, FourCC type);
// The extensions of the command's types as the open panel takes them, with every spelling of the movie ones.
std::vector<std::string> OpenPanelFileTypes(OpenCommand command);

}  // namespace Tintora

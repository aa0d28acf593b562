#pragma once

#include <string>

#include "Gravix/Sources/OS/files/tFilePath.h"

namespace Tintora {

class PortfolioEntry;

// One change of a project's slides, or the removal of a project from the tray. The picker carries it out when it
// arrives as a queued message, keeps it as its pending command, and its undo returns to the state before it. Slots
// count from 0; the slide in slot i has the number i + 1.
struct PickerCommand {
    enum class Operation : std::int16_t { kNone = 0, kCopy = 4, kMove = 5, kRemove = 6, kPaste = 11 };
    enum class List : std::int16_t { kNone = 0, kSlideStrip = 2, kProjectTray = 3 };
    static constexpr int kNoSlot = -1;

    const void* owner = nullptr;  // The picker, or the strip that made it by a drag.
    Operation operation = Operation::kNone;
    List sourceList = List::kNone;
    int sourceSlot = kNoSlot;
    std::string sourceName;
    tFilePath sourceFile;
    List destinationList = List::kNone;
    int destinationSlot = kNoSlot;
    std::string destinationName;
    tFilePath destinationFile;  // Empty when the destination slot was empty.
    int firstVisibleSlot = 0;
    PortfolioEntry* trayEntry = nullptr;  // Of a project in the tray; not copied with the command.

    PickerCommand() = default;
    PickerCommand(const PickerCommand& other) { *this = other; }
    PickerCommand& operator=(const PickerCommand& other) {
        if (this == &other) return *this;
        owner = other.owner;
        operation = other.operation;
        sourceList = other.sourceList;
        sourceSlot = other.sourceSlot;
        sourceName = other.sourceName;
        sourceFile = other.sourceFile;
        destinationList = other.destinationList;
        destinationSlot = other.destinationSlot;
        destinationName = other.destinationName;
        destinationFile = other.destinationFile;
        firstVisibleSlot = other.firstVisibleSlot;
        trayEntry = nullptr;
        return *this;
    }
};

}  // namespace Tintora

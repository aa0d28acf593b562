// What the tool manager understands.
#pragma once

#include "Gravix/BasicTypes.h"

namespace Tintora {

enum class ToolMessage : FourCC {
    kAttach = "tatt"_cc,   // The parameter is an RTool* about to be activated, which is handed the context first.
    kBorn = "born"_cc,     // The parameter is the new RTool*.
    kKilled = "kild"_cc,   // The tool is about to be deleted.
    kChanged = "chng"_cc,  // The parameter is a const ToolSettings*.
    kLock = "tclk"_cc,
    kUnlock = "tulk"_cc,
    kAutoClick = "tfst"_cc,
    kActivate = "acct"_cc,
    kDeactivate = "dact"_cc,
    kUndo = "grfx"_cc,
    // The easel's own messages, passed on.
    kEraseBegan = 266,
    kEraseEnded = 1333,
};

}  // namespace Tintora

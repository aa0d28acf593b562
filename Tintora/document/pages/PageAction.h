#pragma once

#include "Gravix/BasicTypes.h"

namespace Tintora {

// The undoable edits of a page. Each code is also the key of the edit's name in "UndoStrings".
enum class PageAction : FourCC {
    kAdd = "pAdd"_cc,
    kDeleteOne = "pDe1"_cc,
    kDeleteAll = "pDel"_cc,
    kClearPicture = "pDeb"_cc,
    kBackground = "pDBg"_cc,
    kFlattenOne = "pFt1"_cc,
    kFlattenType = "pFlt"_cc,
};

}  // namespace Tintora

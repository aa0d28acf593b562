/*
 * Keeps a command and an object type in step with the chosen button, so that both are ready when
 * OK ends the dialog. Open sends itself the first choice by the same message as the buttons.
 */
#include "Tintora/Sources/Interface/dialogs/RFlattenDlg.h"

#include <algorithm>
#include <array>

#include "content/ids/Dialogs.h"

namespace Tintora {
namespace {

enum Part { kTitlePart = 1, kNotePart };

// The dialog's first button stands for the selected object, and the next ones for these.
constexpr std::array kTypes{"tTXT"_cc, "tSWF"_cc, "tSWA"_cc, "tMOV"_cc};
constexpr FourCC kChoiceMessage = "pick"_cc;

}  // namespace

RFlattenDlg::RFlattenDlg(CListener* owner, MessageCode replyCode, FourCC selectedType)
    : RDlgBase(owner, replyCode, "Flatten"), mSelectedType(selectedType) {}

Status RFlattenDlg::Open() {
    if (const Status status = RDlgBase::Open(kDialogArchive, ids::Dialogs::kFlatten)) return status;
    AddLabel("Title", kTitlePart);
    AddLabel("Note", kNotePart);

    // A type of 0, or one not in the list, disables the first button and starts on the second,
    // which means all "tTXT" objects.
    const bool hasSelection = std::ranges::find(kTypes, mSelectedType) != kTypes.end();
    GetButtons()[0].EnableHotSpot(hasSelection);
    const int choice = hasSelection ? 0 : 1;
    GetButtons()[choice].HandleHotSpotMessage(ButtonMessage::kRelease);
    Receive({.code = kChoiceMessage, .shortParam = choice});
    return kNoError;
}

void RFlattenDlg::HandleMessage(const zfMessage& message, MessageWord extra) {
    if (message.code != kChoiceMessage) return RDlgBase::HandleMessage(message, extra);
    mCommand = message.shortParam == 0 ? kFlattenSelected : kFlattenAllOfType;
    // Buttons are one ahead of the list: choice 2 gives kTypes[1], "tSWF". A number beyond the
    // list makes at() throw.
    mObjectType = message.shortParam == 0 ? mSelectedType : kTypes.at(message.shortParam - 1);
}

}  // namespace Tintora

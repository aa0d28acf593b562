#pragma once

#include "Tintora/application/messaging/CListener.h"
#include "Tintora/application/messaging/RSender.h"

namespace Tintora {

class RPicker;
struct PickerCommand;

// The picker's one undo target. The project itself keeps the state before and after a command; this only says which
// of the two is due, and asks the picker to go there. Choosing Undo again redoes.
class UndoPicker : public CListener, public RSender {
public:
    static constexpr FourCC kCopied = "pCPG"_cc;
    static constexpr FourCC kMoved = "pMPG"_cc;
    static constexpr FourCC kRemoved = "pDPG"_cc;
    static constexpr FourCC kPasted = "pPPG"_cc;
    // Nothing to undo: a dropped or finished command, tidied slots, a save, a new user.
    static constexpr FourCC kCleared = "pCLR"_cc;

    enum class State { kNothing, kUndoDue, kRedoDue };

    explicit UndoPicker(RPicker& picker);
    ~UndoPicker() override;

    void SetAction(PickerCommand* command, FourCC code);
    State GetState() const { return mState; }

    void HandleMessage(const zfMessage& message, MessageWord extra) override;

private:
    RPicker& mPicker;
    PickerCommand* mCommand = nullptr;
    State mState = State::kNothing;
};

}  // namespace Tintora

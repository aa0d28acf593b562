/*
 * Switches the picker between undoing and redoing its last command, turning the direction round at
 * each undo message.
 */
#include "Tintora/picker/UndoPicker.h"

#include "Tintora/application/UndoManager.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/projects/RDocument.h"
#include "Tintora/picker/RPicker.h"

namespace Tintora {

UndoPicker::UndoPicker(RPicker& picker) : RSender("PUdo"_cc), mPicker(picker) {}

UndoPicker::~UndoPicker() {
    if (UndoManager* const undo = FindUndoManager()) undo->ForgetTarget(this);
}

void UndoPicker::SetAction(PickerCommand* command, FourCC code) {
    mCommand = command;
    // After kCleared, undo messages do nothing until another action is set.
    mState = code == kCleared ? State::kNothing : State::kUndoDue;
    GetUndoManager().Register(this, code);
}

void UndoPicker::HandleMessage(const zfMessage& message, MessageWord) {
    if (message.code == kCopied || message.code == kCleared) return;
    const RDocument* project = GetCurrentProject();
    if (!project) return;
    // The state turns only if the project can take the step, so a refused undo stays due.
    if (mState == State::kUndoDue && project->CanUndo()) {
        mState = State::kRedoDue;
        mPicker.UndoCommand(mCommand);
    } else if (mState == State::kRedoDue && project->CanRedo()) {
        mState = State::kUndoDue;
        mPicker.RedoCommand(mCommand);
    }
}

}  // namespace Tintora

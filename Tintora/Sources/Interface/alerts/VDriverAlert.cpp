/*
 * Turns a text and a kind into a dialog and waits for one answer. The constructor splits the text,
 * looks up the button titles and sets the default button. Run then shows the window and waits
 * until PressButton or RequestClose has stored a result, which ends the wait.
 */
#include "Tintora/Sources/Interface/alerts/VDriverAlert.h"

#include <algorithm>

#include "Tintora/Sources/Interface/alerts/AlertArgument.h"
#include "Tintora/Sources/Text/speech/RSpeechHandler.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/application/settings/Settings.h"
#include "platform/events/EventLoop.h"

namespace Tintora {
namespace {

// The text is split before its names are filled in, so that a file's name cannot move the split.
VDriverDialog::Contents MakeContents(std::string message, std::string explanation) {
    constexpr std::string_view kBlankLine = "\n\n";
    // Comes before the search, so that a blank line written with carriage returns is found too.
    std::ranges::replace(message, '\r', '\n');
    // An explanation passed by the caller turns the split off, and blank lines then stay in the
    // message.
    if (const std::size_t split = message.find(kBlankLine); explanation.empty() && split != message.npos) {
        explanation = message.substr(split + kBlankLine.size());
        message.resize(split);
    }
    return {.message = AlertArgument::Expand(message), .explanation = AlertArgument::Expand(explanation)};
}

}  // namespace

VDriverAlert::VDriverAlert(const tString& text, AlertKind kind, const tString& explanation, int defaultButton)
    : VDriverDialog(MakeContents(text.bytes(), explanation.bytes())), mLayout(GetAlertLayout(kind)) {
    for (const AlertButton& button : mLayout.buttons)
        mContents.buttons.push_back(GetLocalizedString(button.titleKey).bytes());
    // Turns a position from 1 into an index from 0 and keeps it on a real button: with two
    // buttons, 0 gives index 0 and 5 gives index 1.
    mContents.defaultButton = std::clamp(defaultButton, 1, static_cast<int>(mLayout.buttons.size())) - 1;
    mContents.isQuestion = mLayout.buttons.size() > 1;
}

void VDriverAlert::CreateFromNib() {
    ShowWindow();
}

void VDriverAlert::HandleCommand(FourCC command) {
    if (command == kCloseCommand)
        RequestClose();
    else
        PressButton(0);
}

int VDriverAlert::Run() {
    // A virtual call, so a subclass can start whatever it needs along with the window.
    if (!GetWindow()) CreateFromNib();
    const bool readAloud = CopyUserSetting(kReadAloudAlertsKey).AsBool();
    if (readAloud) GetSharedSpeechHandler().Speak(mContents.message + '\n' + mContents.explanation);
    platform::WaitUntil([this] { return mResult.has_value(); });
    if (readAloud) GetSharedSpeechHandler().Stop();
    HideWindow();
    return *mResult;
}

void VDriverAlert::RenameButton(int index, const tString& title) {
    mContents.buttons.at(index) = title.bytes();
}

void VDriverAlert::PressButton(int index) {
    // The first answer stands; a later click or close request before the window is gone changes
    // nothing.
    if (!mResult) mResult = mLayout.buttons.at(index).result;
}

void VDriverAlert::RequestClose() {
    // Where the layout has no close result, this stores an empty value and Run goes on waiting.
    if (!mResult) mResult = mLayout.closeResult;
}

}  // namespace Tintora

/*
 * Logs a user in by a name typed in the field or picked from a strip of known users. Setting the
 * text is followed by TextChanged(), which brings the strip's selection, the Remove button and the
 * welcome text into line with the field. Accept() checks the name and starts the session,
 * answering true only when that succeeds. The strip holds a list from ListUsers(), so it is filled
 * again after a user is deleted.
 */
#include "Tintora/application/login/RLoginDialog.h"

#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Interface/widgets/KeyTemplate.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/login/RUserStrip.h"
#include "Tintora/application/portfolio/RPortfolio.h"
#include "Tintora/application/portfolio/Users.h"
#include "content/ids/Dialogs.h"

namespace Tintora {
namespace {

enum Part { kTitlePart = 1, kFieldPart, kAlphabetPart, kUsersPart };

constexpr FourCC kRemoveMessage = "remv"_cc;
constexpr FourCC kByeMessage = "bye "_cc;
constexpr int kVisibleUsers = 5;
constexpr int kMaxNameLength = 31;

// Answers the key of a text in the table "Login", or null when the name is acceptable.
const char* GetRefusalKey(UserNameProblem problem) {
    switch (problem) {
        case UserNameProblem::kNone:
            break;
        case UserNameProblem::kEmpty:
            return "NameIsEmpty";
        case UserNameProblem::kNotAFolderName:
            return "NameIsNotAllowed";
        case UserNameProblem::kReserved:
            return "NameIsReserved";
    }
    return nullptr;
}

}  // namespace

RLoginDialog::RLoginDialog(bool canCancel) : RDlgTextEntry(&App(), AppMessage::kLogInFinished, "Login") {
    // On failure the constructor returns before it touches buttons, labels or the strip, so mUsers
    // has not been created.
    if (Open(kDialogArchive, ids::Dialogs::kLogin) != kNoError) {
        ShowStandardAlert(StandardAlert::kResourceNotFound);
        End(DialogResult::kCancel);
        return;
    }
    // Of the two buttons one is disabled: Bye when the dialog can be cancelled, Cancel when it
    // cannot.
    GetButtons().Find(canCancel ? ids::Dialogs::kBye : ids::Dialogs::kCancel)->Disable();
    AddLabel("Title", kTitlePart);
    mWelcome = &AddLabel("Welcome", kUsersPart);
    // Kept because TextChanged() blanks the label and may have to restore it.
    mWelcomeText = mWelcome->GetText();
    AddField(kFieldPart, GetLastLoginUser(), kMaxNameLength);
    AddAlphabet(kAlphabetPart);
    CreateUserStrip();
    // Needs the strip and the welcome label; it selects the user of the last login if the strip
    // has that name.
    TextChanged();
}

RLoginDialog::~RLoginDialog() = default;

void RLoginDialog::CreateUserStrip() {
    const Rect area = GetPartRect(kUsersPart);
    // Whole division may leave a remainder unused at the right: an area 503 wide gives five cells
    // of 100 and 3 over.
    const int width = area.Width() / kVisibleUsers;
    std::vector<Rect> cells;
    for (int place = 0; place < kVisibleUsers; ++place)
        cells.push_back(Rect::At({area.left + place * width, area.top}, {width, area.Height()}).Inset(3, 0));

    mUsers = std::make_unique<RUserStrip>(this);
    mUsers->Setup(std::move(cells));
    mUsers->SetName("Users");
    mUsers->SetPageScrolling();
    mUsers->SetWrapAround(true);
    mUsers->SetUsers(ListUsers());
}

void RLoginDialog::TextChanged() {
    const int user = mUsers->FindUser(GetText());
    // A name that is not in the strip gives kNoItem, which clears the selection; the strip then
    // stays where it is scrolled.
    mUsers->SelectItem(user, false);
    if (user != RScroller::kNoItem) mUsers->ScrollTo(user);

    // The user who is logged in would be written back at the next save.
    const bool removable = user != RScroller::kNoItem && mUsers->GetUser(user) != App().GetPortfolio().GetUserName();
    GetButtons().Find(ids::Dialogs::kRemove)->SetDimmed(!removable);
    // The label lies in the same part as the strip, so it has text only while there are no users
    // to show there.
    mWelcome->SetText(mUsers->GetItemCount() == 0 ? mWelcomeText : tString(""));
    Redraw();
}

void RLoginDialog::HandleMessage(const zfMessage& message, MessageWord extra) {
    // The branches below use the strip, which a dialog that failed to open does not have.
    if (!IsOpen()) return;
    if (message.code == StripMessage::kItemPicked) {
        // The message carries the place of the item in the strip.
        SetText(mUsers->GetUser(message.shortParam));
        TextChanged();
    } else if (message.code == StripMessage::kItemDoubleClicked) {
        // A double click goes through the OK button instead of calling Accept() here, so both take
        // the same way.
        ClickButtonWithId(GetButtons(), DialogResult::kOK);
    } else if (message.code == kRemoveMessage) {
        RemoveChosenUser();
    } else if (message.code == kByeMessage) {
        End(DialogResult::kCancel);
    } else {
        RDlgTextEntry::HandleMessage(message, extra);
    }
}

void RLoginDialog::RemoveChosenUser() {
    if (mUsers->GetSelectedIndex() == RScroller::kNoItem) return;
    // A copy of the name, which stays valid when the strip is filled again below.
    const std::string name = mUsers->GetUser(mUsers->GetSelectedIndex());
    const AlertArgument argument("name", name);
    const tString question = GetLocalizedString("Login", "RemoveUser");
    if (ShowAlert(question, AlertKind::kDelete, {}, AlertResult::kSecondButton) != AlertResult::kYes) return;

    DeleteUser(name);
    // The strip is refilled before TextChanged() consults it. Removing the last user thus brings
    // the welcome text back, and the empty field leaves Remove dimmed.
    mUsers->SetUsers(ListUsers());
    SetText("");
    TextChanged();
}

bool RLoginDialog::Accept() {
    // "anna" is the Anna who is there already, not a second child with an empty folder.
    const int known = mUsers->FindUser(GetText());
    // A listed user is logged in under the spelling of the list; a name that is not found is taken
    // as typed.
    const std::string name = known == RScroller::kNoItem ? GetText() : mUsers->GetUser(known);

    const char* refusal = GetRefusalKey(CheckUserName(name));
    // The session is started only for a name that passed the check, so a refused name never
    // reaches StartUserSession().
    if (!refusal && App().StartUserSession(name) != kNoError) refusal = "CannotLogIn";
    if (!refusal) return true;

    const AlertArgument argument("name", name);
    ShowAlert(GetLocalizedString("Login", refusal));
    // After a refusal the field shows the name that was tried, which for a listed user is the
    // listed spelling.
    SetText(name);
    return false;
}

int RLoginDialog::GetAcceptedValue() const {
    return kUserLoggedIn;
}

void RLoginDialog::DrawContents() {
    // The base draws first, so the prompt lands on top of the field; it disappears as soon as
    // there is text.
    RDlgTextEntry::DrawContents();
    if (GetText().empty())
        DrawCaption(GetLocalizedString("Your Name").utf16(), GetFieldRect(), 22, HouseColor::kFaintInk);
}

}  // namespace Tintora

/*
 * Runs one text field inside a modal dialog and feeds it from the keyboard and from letter buttons
 * on the screen. Both ways end in Type, which calls TextChanged when the text differs afterwards,
 * while SetText replaces the text without that call. A subclass opens the base first, then calls
 * AddField, and only then SetText or AddAlphabet, because SetText and the letter buttons use the
 * field without checking that it exists.
 */
#include "Tintora/Sources/Interface/dialogs/RDlgTextEntry.h"

#include "Tintora/Sources/Interface/widgets/KeyTemplate.h"
#include "Tintora/Sources/Interface/widgets/voTextEdit.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "platform/events/Keys.h"

namespace Tintora {
namespace {

constexpr FourCC kLetterMessage = "lttr"_cc;
constexpr int kFieldFontSize = 24;
constexpr int kLetterCount = 26;
constexpr int kAlphabetColumns = 10;
constexpr int kAlphabetRows = 3;

}  // namespace

RDlgTextEntry::RDlgTextEntry(CListener* owner, MessageCode replyCode, const tString& name)
    : RDlgBase(owner, replyCode, name) {}

// Defined here, where voTextEdit is a complete type, because the header only declares it and the
// unique_ptr must be able to delete it.
RDlgTextEntry::~RDlgTextEntry() = default;

void RDlgTextEntry::AddField(int part, const std::string& text, int maxLength, UEditKeyFilters::Filter filter) {
    mFieldRect = GetPartRect(part);
    mField = std::make_unique<voTextEdit>();
    mField->SetKeyFilter(filter);
    mField->Init(
        mFieldRect.Inset(12, 4),
        {HouseColor::kFontFamily, kFieldFontSize, EditorTextStyle::kBold, dcColor::fromPixel(HouseColor::kKey)}, 1,
        maxLength);
    mField->Activate();
    SetText(text);
    GetHotSpots().AddHotSpot({.kind = HotSpotKind::kArea,
                              .name = "Field",
                              .rect = mFieldRect,
                              .hoverCursor = CursorID::kTextBeam,
                              .pressCursor = CursorID::kTextBeam});
}

void RDlgTextEntry::AddAlphabet(int part) {
    const Rect area = GetPartRect(part);
    // Whole-number division leaves any remainder unused at the right and bottom: a part 405 wide
    // gives cells of 40. Places count along the rows, so K, with place 10, starts the second row.
    const Size cell{area.Width() / kAlphabetColumns, area.Height() / kAlphabetRows};
    int place = 0;
    const auto addKey = [&](const std::string& name, const tString& word, char16_t character, int cells) {
        const Point origin{place % kAlphabetColumns * cell.width, place / kAlphabetColumns * cell.height};
        ButtonRecord key{.name = "Letter." + name,
                         .id = 1,
                         .rect = Rect::At(area.TopLeft() + origin, {cell.width * cells, cell.height}).Inset(2, 2),
                         .message = kLetterMessage,
                         .param = character,
                         .word = word.bytes(),
                         .wordSize = cells == 1 ? 24 : 16};
        GetButtons().Add(std::make_unique<RButton>(std::move(key), this, GetHotSpots()));
        place += cells;
    };
    for (char letter = 'A'; letter < 'A' + kLetterCount; ++letter) addKey({letter}, std::string{letter}, letter, 1);
    // The letters take places 0 to 25, so these two double keys take 26 to 29 and just fill the
    // last row.
    addKey("Space", GetLocalizedString("Dialog", "Space"), u' ', 2);
    addKey("Delete", GetLocalizedString("Dialog", "Backspace"), platform::kBackspaceCharacter, 2);
}

std::string RDlgTextEntry::GetText() const {
    std::string text = mField ? mField->CopyTextUTF8() : "";
    return TrimSpaces(text) ? text : "";
}

void RDlgTextEntry::SetText(const std::string& text) {
    mField->SetText(text);
    mField->SelectAll();
}

void RDlgTextEntry::HandleMessage(const zfMessage& message, MessageWord extra) {
    if (message.code == kLetterMessage)
        TypeLetter(static_cast<char16_t>(message.shortParam));
    else
        RDlgBase::HandleMessage(message, extra);
}

// The keys on the screen have no shift, so they give each word a capital and small letters after it.
void RDlgTextEntry::TypeLetter(char16_t letter) {
    // The character before the selection's start decides the case, since a letter replaces what is
    // selected. Pressing A, N, N, A in an empty field gives "Anna". Space and backspace lie
    // outside A to Z and pass unchanged.
    const int caret = mField->GetSelection().start;
    const bool insideWord = caret > 0 && mField->CharAt(caret - 1) != u' ';
    if (insideWord && letter >= u'A' && letter <= u'Z') letter += u'a' - u'A';
    Type({&letter, 1});
}

void RDlgTextEntry::Type(std::u16string_view text) {
    // The copy is compared afterwards so that input which leaves the text as it was does not count
    // as a change.
    const std::u16string before = mField->CopyTextChars();
    mField->TextInput(text);
    if (mField->CopyTextChars() != before) TextChanged();
}

bool RDlgTextEntry::TextInput(std::u16string_view text) {
    if (mField) Type(text);
    // The base gets the same characters after the field, because Return, Escape and Tab are
    // handled for all dialogs alike.
    return RDlgBase::TextInput(text);
}

bool RDlgTextEntry::MouseDown(const MousePress& press) {
    if (!mField || !mFieldRect.Contains(press.where)) return true;
    if (press.clickCount > 1) {
        mField->SelectAll();
        return true;
    }
    // The editor's frame lies 12 and 4 inside the drawn box, so a press on that margin is first
    // moved into the frame.
    Point inside = press.where;
    dcPinPointInRect(mField->GetFrameRect(), inside);
    mField->MouseDown(inside);
    return true;
}

void RDlgTextEntry::DrawContents() {
    DrawRoundBox(mFieldRect, 12, HouseColor::kNight, HouseColor::kKey, 2);
}

}  // namespace Tintora

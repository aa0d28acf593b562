/*
 * Keeps the marks for misspelled words in a text editor, draws them as red dots, offers the
 * spelling menu, and turns the marks into bytes and back. Callers pass text offsets and window
 * coordinates, and positions are stored relative to mFrame, so marks follow a frame that moves.
 * Checked, added and restored words all go through AddWord, which keeps mWords sorted with one
 * mark for each start. Checking and the menu need the checker that EnsureSpellChecker binds, but
 * drawing and saving do not.
 */
#include "Tintora/Sources/Text/spelling/ChSpAsYouType.h"

#include <algorithm>

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Text/spelling/SpellCheckerBridge.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/application/hosts/MenuItems.h"
#include "Tintora/application/hosts/Menus.h"
#include "Tintora/application/layout/RSmartLayout.h"
#include "platform/base/BigEndian.h"
#include "platform/base/TextEncoding.h"
#include "platform/windows/Menu.h"

namespace Tintora {
namespace {

constexpr dcColor kMarkColor{255, 0, 0};
// The dots keep clear of the frame's edges, as the text does.
constexpr int kMarkInset = 2;

// A saved mark: start, end, left, right, line count, room for the y of every line the editor can have and one more,
// then the word's length and its characters, and two bytes of zeros.
constexpr std::size_t kSavedLineYs = 129;
constexpr std::size_t kSavedRecordEnd = 2;
// The bytes of a record without its characters: 14 up to the line count, 258 for the ys, 4 for the
// word's length and 2 zeros. A word of five characters makes it 288.
constexpr std::size_t kSavedRecordSize = 278;

struct FixedItem {
    const char* key = nullptr;  // Null for a separator.
    SpellingCommand command = SpellingCommand::kNone;
};
// ShowContextMenu turns a chosen row back into an index in this table, so the separators need
// entries too.
constexpr FixedItem kFixedItems[] = {
    {"IgnoreItem", SpellingCommand::kIgnore},
    {"LearnItem", SpellingCommand::kLearn},
    {},
    {"CutItem", SpellingCommand::kCut},
    {"CopyItem", SpellingCommand::kCopy},
    {"PasteItem", SpellingCommand::kPaste},
    {},
    {"CheckItem", SpellingCommand::kCheckSpelling},
    {"AsYouTypeItem", SpellingCommand::kToggleAsYouType},
};

}  // namespace

WordSpellInfo::WordSpellInfo(std::u16string word, int start, int end, int left, int right, std::span<const int> lineYs,
                             const Rect& frame)
    : mWord(std::move(word)) {
    UpdatePosition(start, end, left, right, lineYs, frame);
}

void WordSpellInfo::UpdatePosition(int start, int end, int left, int right, std::span<const int> lineYs,
                                   const Rect& frame) {
    mStart = start;
    mEnd = end;
    // With the frame's left at 100, a word from 130 to 170 is stored as 30 to 70. If the frame
    // moves to 150, it is drawn from 180 to 220.
    mLeft = left - frame.left;
    mRight = right - frame.left;
    mLineCount = static_cast<int>(lineYs.size());
    mLineYs.clear();
    for (const int y : lineYs) mLineYs.push_back(y - frame.top);
}

// An empty span only asks how many ys there are. Otherwise as many as fit are written and their
// number is returned, in window coordinates if a frame is given and relative to it if not.
int WordSpellInfo::GetUnderlineYs(std::span<int> ys, const Rect* frame) const {
    if (ys.empty()) return static_cast<int>(mLineYs.size());
    const std::size_t count = std::min(ys.size(), mLineYs.size());
    for (std::size_t i = 0; i < count; ++i) ys[i] = mLineYs[i] + (frame ? frame->top : 0);
    return static_cast<int>(count);
}

bool WordStartLess(const WordSpellInfo& a, const WordSpellInfo& b) {
    return a.mStart < b.mStart;
}

// While Bind fails, mSpeller stays null and the next call tries again.
void ChSpAsYouType::EnsureSpellChecker() {
    if (!mSpeller && SpellCheckerBridge::Shared().Bind()) mSpeller = &SpellCheckerBridge::Shared();
}

// Needs a bound checker, as mSpeller is not tested here. The checker returns the range of the
// misspelling, and a length of 0 means there is none.
bool ChSpAsYouType::IsMisspelled(std::u16string_view word) {
    return mSpeller->CheckSpellingOfStringWithOptions(word, 0).length >= 1;
}

Status ChSpAsYouType::CheckWord(std::u16string_view chars, int start, int end, int left, int right,
                                std::span<const int> lineYs, int caretOffset) {
    // Remembered even when the word is not checked.
    mLastCheckOffset = caretOffset;
    // A single character is not checked, and a mark already at its start is left alone.
    if (!mSpeller || !mEnabled || chars.size() < 2) return kNoError;
    if (IsMisspelled(chars))
        (void)AddWord(std::u16string(chars), start, end, left, right, lineYs);
    else
        (void)RemoveWordAt(start);
    return kNoError;
}

Status ChSpAsYouType::AddMisspelledWord(std::u16string_view chars, int start, int end, int left, int right,
                                        std::span<const int> lineYs) {
    if (chars.empty()) return platform::kParameterError;
    return AddWord(std::u16string(chars), start, end, left, right, lineYs);
}

// A mark with the same start is replaced, so checking a word again does not mark it twice. The
// sort lets GetNthWord count in text order.
Status ChSpAsYouType::AddWord(std::u16string word, int start, int end, int left, int right,
                              std::span<const int> lineYs) {
    (void)RemoveWordAt(start);
    mWords.emplace_back(std::move(word), start, end, left, right, lineYs, mFrame);
    std::ranges::stable_sort(mWords, WordStartLess);
    return kNoError;
}

Status ChSpAsYouType::RemoveWordAt(int start) {
    // Finding no mark at this start is no failure, since CheckWord comes here for every word that
    // is spelled correctly.
    if (const auto mark = std::ranges::find(mWords, start, &WordSpellInfo::mStart); mark != mWords.end())
        mWords.erase(mark);
    return kNoError;
}

Status ChSpAsYouType::ClearMarks() {
    mWords.clear();
    return kNoError;
}

// Counts from 1 and gives null outside the range. The pointer lasts only until marks are added,
// removed or cleared.
WordSpellInfo* ChSpAsYouType::GetNthWord(int index) {
    return index >= 1 && index <= CountWords() ? &mWords[index - 1] : nullptr;
}

const WordSpellInfo* ChSpAsYouType::GetNthWord(int index) const {
    return index >= 1 && index <= CountWords() ? &mWords[index - 1] : nullptr;
}

// Only the checker is told. Marks already in mWords stay until they are removed or the word is
// checked again.
Status ChSpAsYouType::IgnoreWord(std::u16string_view chars) {
    if (chars.empty()) return platform::kParameterError;
    if (mSpeller) mSpeller->IgnoreWord(chars);
    return kNoError;
}

Status ChSpAsYouType::LearnWord(std::u16string_view chars) {
    if (chars.empty()) return platform::kParameterError;
    if (mSpeller) mSpeller->LearnWord(chars);
    return kNoError;
}

Status ChSpAsYouType::DrawMarks() {
    Rect clip = Rect{mFrame.left + kMarkInset, mFrame.top, mFrame.right - kMarkInset, mFrame.bottom}.Intersection(
        RSmartLayout::GetCurrent().GetCanvasRect());
    // Nothing shows outside what the port is drawing now, and a long text has many marks.
    if (dcRegion drawn; dcGetClipRegion(drawn) == kNoError && !drawn.isEmpty())
        clip = clip.Intersection(drawn.bounds());
    if (clip.IsEmpty()) return kNoError;
    std::vector<int> ys;
    for (const WordSpellInfo& mark : mWords) {
        ys.resize(mark.mLineYs.size());
        // Moves the ys into window coordinates. For a mark without lines the span is empty and the
        // answer is 0, so no row is drawn.
        ys.resize(mark.GetUnderlineYs(ys, &mFrame));
        if (const Status status =
                dcDrawDottedRows(mark.mLeft + mFrame.left, mark.mRight + mFrame.left, ys, clip, kMarkColor);
            status != kNoError)
            return status;
    }
    return kNoError;
}

ChSpAsYouType::MenuChoice ChSpAsYouType::ShowContextMenu(Point where, std::u16string_view chars) {
    if (!mSpeller || chars.empty()) return {};
    bool enableWordItems = true;
    SpellWords guesses;
    // A selection with a space or a return in it is not a single word, so it gets no guesses, and
    // Ignore and Learn are dimmed. A single character gets no guesses either but keeps both items.
    if (chars.find_first_of(u" \r") != chars.npos) {
        enableWordItems = false;
    } else if (chars.size() > 1) {
        enableWordItems = IsMisspelled(chars);
        if (enableWordItems) guesses = mSpeller->GuessesForWord(chars);
    }

    platform::Menu menu(kSpellingMenu, "");
    for (const std::u16string& guess : guesses) menu.items.push_back({.text = platform::ToUtf8(guess), .bold = true});
    if (!guesses.empty()) menu.items.push_back({.text = "-"});
    // With three guesses, rows 0 to 2 are guesses, 3 is the separator and 4 is the first fixed
    // item. Without guesses the fixed items start at 0.
    const int firstFixedItem = static_cast<int>(menu.items.size());
    for (const auto& [key, command] : kFixedItems) {
        const bool wordItem = command == SpellingCommand::kIgnore || command == SpellingCommand::kLearn;
        menu.items.push_back({.text = key ? GetLocalizedString("SpellStrings", key).bytes() : "-",
                              .enabled = enableWordItems || !wordItem,
                              .checked = command == SpellingCommand::kToggleAsYouType && IsSpellCheckingOn()});
    }

    // Menu items count from 1, so an item of 0 becomes -1 and gives the empty choice, as does the
    // separator below the guesses.
    const int index = platform::TrackPopUpMenu(menu, where).item - 1;
    if (index >= firstFixedItem) return {kFixedItems[index - firstFixedItem].command, {}};
    if (index >= 0 && index < std::ssize(guesses)) return {SpellingCommand::kReplace, guesses[index]};
    return {};
}

Status ChSpAsYouType::SaveMarks(Bytes& handle) const {
    handle.clear();
    std::size_t size = 0;
    for (const WordSpellInfo& mark : mWords) size += kSavedRecordSize + 2 * mark.mWord.size();
    handle.reserve(size);
    platform::BigEndianWriter writer(handle);
    for (const WordSpellInfo& mark : mWords) {
        writer.U32(static_cast<std::uint32_t>(mark.mStart));
        writer.U32(static_cast<std::uint32_t>(mark.mEnd));
        // Positions may be negative, to the left of or above the frame. -5 is written as 65531,
        // and the signed read in RestoreMarks makes it -5 again.
        writer.U16(static_cast<std::uint16_t>(mark.mLeft));
        writer.U16(static_cast<std::uint16_t>(mark.mRight));
        const std::size_t lines = std::min(mark.mLineYs.size(), kSavedLineYs);
        writer.U16(lines);
        for (std::size_t line = 0; line < lines; ++line) writer.U16(static_cast<std::uint16_t>(mark.mLineYs[line]));
        // Fills the unused ys, so that the word's length is at the same place in every record.
        writer.Zeros(2 * (kSavedLineYs - lines));
        writer.U32(mark.mWord.size());
        for (const char16_t character : mark.mWord) writer.U16(character);
        writer.Zeros(kSavedRecordEnd);
    }
    return kNoError;
}

// Replaces the present marks. A record that is cut short ends the reading with an error, and the
// marks read before it remain.
Status ChSpAsYouType::RestoreMarks(ByteSpan handle) {
    (void)ClearMarks();
    platform::BigEndianReader reader(handle);
    while (reader.Remaining() > 0) {
        const int start = static_cast<int>(reader.U32());
        const int end = static_cast<int>(reader.U32());
        const int left = reader.I16();
        const int right = reader.I16();
        const std::size_t lines = std::min<std::size_t>(reader.U16(), kSavedLineYs);
        std::vector<int> ys;
        // All the ys are read, whatever the line count, to bring the reader to the word's length.
        for (std::size_t line = 0; line < kSavedLineYs; ++line) {
            const int y = reader.I16();
            if (line < lines) ys.push_back(y);
        }
        const std::size_t length = reader.U32();
        // Checked before the word is built, so that a wrong length cannot make it grow past the
        // data. Dividing what remains avoids the overflow that doubling a large length could
        // cause.
        if (!reader.Ok() || length > reader.Remaining() / 2) return platform::kParameterError;
        std::u16string word;
        for (std::size_t i = 0; i < length; ++i) word.push_back(static_cast<char16_t>(reader.U16()));
        reader.Skip(kSavedRecordEnd);
        if (!reader.Ok()) return platform::kParameterError;
        // Taken as window coordinates, as the editor puts every mark in its place again at once.
        if (const Status status = AddMisspelledWord(word, start, end, left, right, ys); status != kNoError)
            return status;
    }
    return kNoError;
}

}  // namespace Tintora

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Gravix/Sources/OS/tString.h"
#include "Tintora/Sources/Interface/widgets/UEditKeyFilters.h"
#include "Tintora/Sources/Text/spelling/ChSpAsYouType.h"
#include "Tintora/Sources/Text/styles/ATSUIInterface.h"
#include "Tintora/application/hosts/Menus.h"
#include "Tintora/application/messaging/CListener.h"
#include "platform/events/Keys.h"
#include "platform/events/Timer.h"

struct zfxKeyStroke;

namespace platform {
struct Event;
}

namespace Tintora {

class vObject;

enum class EditorMessage : FourCC {
    kCut = 6623,
    kCopy = 6624,
    kPaste = 6625,
    kUndoTyping = "txTy"_cc,
    kUndoCut = "tCut"_cc,
    kUndoPaste = "tPst"_cc,
    kUndoStyle = "tStl"_cc,
    kUndoJustification = "tJst"_cc,
};

// The one text editor, behind the fields of dialogs and the texts on a page. Its text is UTF-16 and its lines end in a
// carriage return. It draws into a port and is shown by a screen object; its owner decides which editor is active and
// hands it the keys and the mouse, in port coordinates. Call Init() before anything but the setters.
class Editor : public CListener {
public:
    static constexpr int kMaxTextLength = 32000;

    enum class Justification { kLeft = -1, kCenter = 0, kRight = 1 };

    struct Selection {
        int start = 0;
        int end = 0;

        int Length() const { return end - start; }
        bool IsCaret() const { return start == end; }
        friend bool operator==(Selection, Selection) = default;
    };

    struct StyleOptions {
        bool redraw = true;
        bool undoable = false;
        bool growFrame = false;
    };

    explicit Editor(dcPortID port);
    ~Editor() override;

    // Set by the owner. A single line does not wrap but scrolls sideways.
    void SetSingleLine(bool singleLine) { mSingleLine = singleLine; }
    void SetKeyFilter(UEditKeyFilters::Filter filter) { mKeyFilter = filter; }
    // Called after every change of the text.
    void SetChangeProc(std::function<void(Editor&)> changed) { mChangeProc = std::move(changed); }
    void SetDisplayObject(vObject* object) { mDisplayObject = object; }
    vObject* GetDisplayObject() const { return mDisplayObject; }
    void SetSuspendDraw(bool suspend) { mSuspendDraw = suspend; }
    void SetMultiStyle(bool multiStyle) { mMultiStyle = multiStyle; }
    // A text on a page also checks its spelling as it is typed while the user's setting is on.
    void SetTextObjectMode(bool textObject);

    // Only the first call counts. A `maxLength` of 0 stands for kMaxTextLength.
    void Init(const Rect& frame, const EditorTextStyle& style, int maxLength = 0, bool redraw = true);

    // Text and selection. Editor.cpp.
    std::u16string CopyTextChars() const { return mBuffer; }
    int GetLength() const { return static_cast<int>(mBuffer.size()); }
    // 0 at the text's end.
    char16_t CharAt(int index) const { return index < GetLength() ? mBuffer[index] : 0; }
    // Bytes that are not UTF-8 are read as Mac Roman when `legacy` is set, and else leave the text as it is.
    void SetText(std::string_view bytes, bool redraw = true, bool markModified = false, bool legacy = false);
    // Text in the classic encoding of the fonts here, Mac Roman, which gives every byte a character.
    static std::optional<std::u16string> ConvertScriptText(std::string_view bytes);
    void SetTextChars(std::u16string_view text, bool redraw = true, bool markModified = false);
    // Replaces the selection with as much of `text` as the editor can hold.
    void InsertText(std::u16string_view text2Insert, bool markModified = true);
    // Whole characters only; 0 is no limit.
    std::string CopyTextUTF8(std::size_t maxBytes = 0) const;
    std::u16string CopySelectionChars() const;
    // Empty for a caret.
    std::string CopySelectionUTF8() const { return platform::ToUtf8(CopySelectionChars()); }
    Selection GetSelection() const { return {mInsertionPoint.mSelStart, mInsertionPoint.mSelEnd}; }
    // Ignored unless the range lies in the text.
    void SetSelection(int start, int end);
    void SelectAll() { SetSelection(0, GetLength()); }
    bool IsModified() const { return mModified; }
    // Gives the flag's previous value.
    bool SetModified(bool modified) { return std::exchange(mModified, modified); }
    // The sound of a refusal.
    static void Beep();

    // Frame and lines. EditorLayout.cpp.
    const Rect& GetFrameRect() const { return mFrame; }
    void SetFrameRect(const Rect& frame);
    // The frame grows downwards, as far as the bottom of this rectangle.
    void SetMaxFrameRect(const Rect& limit) { mMaxFrame = limit; }
    // Whether the last edit made the frame taller.
    bool DidFrameGrow() const { return mFrameGrew; }
    int MeasureTextHeight(const Rect& frame);
    int CountLines() const { return mLayout.CountLines(); }
    int NaturalTextWidth() const;
    // On the baseline.
    Point CaretPointAt(int offset) const;
    // The text's length for a point outside the frame.
    int OffsetAtPoint(Point point) const;

    // Drawing. EditorDrawing.cpp.
    void Draw(bool erase = false, dcPortID port = kNoPort);
    // Has the editor drawn at the next frame.
    void Invalidate();
    // Only the text, into the current port.
    void DrawTextInRect(const Rect& rect) const;
    // Draws the caret over the text when it is in the lit half of its blink.
    void BlinkCaret();

    // Activation and keys. EditorKeyboard.cpp. The key operations answer whether they used the key.
    bool IsActive() const { return mActive; }
    // Also selects the text and takes over the Edit menu.
    void Activate();
    void Deactivate();
    // For owners, when their window is activated or deactivated, or a dialog opens or closes over them: a text on
    // the page leaves the keys, the Edit menu and its caret to the dialog meanwhile.
    void UpdateActiveState();
    bool KeyDown(const zfxKeyStroke& key);
    // The text of one key press, or of an input method. Its first character decides what it does.
    bool TextInput(std::u16string_view chars);
    // Through the keys, which stop one character short of what text input may insert.
    bool TypeChar(char16_t character);
    // The main window's handler of typed text: offers it to the input objects, front first, and leaves menu keys to
    // the menus. A Control key beeps.
    [[nodiscard]] static Status TextInputEventHandler(const platform::Event& event);

    // Mouse. EditorMouse.cpp. A single line follows the mouse by itself until the release, and scrolls while the
    // pointer is held at one of its ends.
    void MouseDown(Point point);
    // For a double click and the click after it.
    void BeginTrack(Point point);
    void SelectParagraphAt(Point point);
    void MouseDrag(Point point);
    void MouseUp(Point point);
    // For the whole program. Each press and release is told; a press within 2 pixels of the last one, soon enough
    // after a release, is a double click.
    static bool IsDoubleClick(Point point, bool isRelease);
    // Where there is no direction yet, the end nearer to `offset` moves.
    void ExtendSelectionTo(int offset);
    Selection WordBoundsAt(int offset) const;
    Selection ParagraphBounds(int offset) const;

    // Clipboard and undo. EditorCommands.cpp.
    void Cut();
    void Copy() const;
    bool Paste();
    void HandleMessage(const zfMessage& message, MessageWord extra) override;

    // Spelling. EditorSpelling.cpp. The marks of misspelt words are kept with the text and drawn while the editor is
    // active. Words are checked when the caret leaves them, and when a space, a return or a delimiter is typed.
    void SetSpellingAsYouType(bool on, bool redraw);
    bool IsSpellingAsYouTypeOn() const { return mSpeller.IsEnabled(); }
    // Clears the marks and checks every word, but the one at the caret when `skipCaretWord` is set.
    void CheckAllSpelling(bool skipCaretWord);
    // The word where the caret was at the last check, and the word after it.
    void RecheckWordsAtCaret(bool invalidate);
    // After characters editStart..editEnd were replaced, changing the length by `delta`: with `removeInside` the marks
    // of the words they touched go and those after them move. Every mark is then put where its word lies now.
    void UpdateSpellingMarks(int delta, int editStart, bool removeInside, int editEnd, bool redraw);
    [[nodiscard]] Status SaveSpellingMarks(Bytes& handle) const { return mSpeller.SaveMarks(handle); }
    [[nodiscard]] Status RestoreSpellingMarks(ByteSpan handle);
    // From 1, in the text's order; null past the last.
    const WordSpellInfo* GetSpellingMark(int index) const { return mSpeller.GetNthWord(index); }
    // For a Control-click. Carries out the choice, but for kCheckSpelling, which is the owner's. The frame may grow.
    SpellingCommand SpellingMenu(Point point);
    // One step to undo. False, with the text as it was, when the frame cannot grow to hold the replacement.
    bool ReplaceWord(Selection word, std::u16string_view replacement);

    // Styles. EditorStyles.cpp. The setters answer false when the frame could not grow to hold the text.
    bool SetStyle(const EditorTextStyle& style, StyleOptions options);
    bool SetStyleRuns(MultiStyleStorage runs, StyleOptions options);
    // With a caret in a text, the attributes go to what is typed next.
    bool SetSelectionAttributes(const TextAttributes& attributes, StyleOptions options);
    // The same as the child's own act: one step to undo, and refused when the frame cannot grow to hold the result.
    bool Restyle(const TextAttributes& attributes);
    const MultiStyleStorage& GetStyleStorage() const { return mLayout.GetStyles(); }
    MultiStyleStorage CopyStyleRuns() const { return GetStyleStorage(); }
    const EditorTextStyle& GetStyleAt(int offset) const { return mLayout.GetStyleAtOffset(offset); }
    const EditorTextStyle& GetStyleAtSelection() const { return GetStyleAt(mInsertionPoint.mSelStart); }
    // What the whole selection has in common: where runs differ, the name is empty, the size 0 and the colour black.
    EditorTextStyle GetSelectionStyle() const;
    Justification GetJustification() const { return mJustification; }
    // The style table of a text on a page, and back: nothing when the table is empty, or its runs go backwards or
    // start beyond the text.
    static Bytes StyleRunsToTable(const MultiStyleStorage& runs);
    static std::optional<MultiStyleStorage> TableToStyleRuns(ByteSpan table, int textLength);
    void SetJustification(Justification justification, bool redraw = true, bool undoable = false);

protected:
    // Takes keys and shows the caret, and nothing more.
    void BecomeActive();
    bool FilterText(std::u16string_view text) const;

private:
    static constexpr int kTextMargin = 2;
    static constexpr int kNoLine = -1;

    enum class Tracking { kNone, kCharacters, kWords, kParagraphs };
    // Which end of the selection is moved when it is extended.
    enum class Direction { kNone, kForwards, kBackwards };

    // The selection; an empty one is the caret.
    struct InsertionPoint {
        int mSelStart = 0;
        int mSelEnd = 0;

        int Length() const { return mSelEnd - mSelStart; }
        bool IsCaret() const { return mSelStart == mSelEnd; }
    };

    struct LineMetrics {
        int height = 0;
        int ascent = 0;
        int descent = 0;
        int leading = 0;
        int baseline = 0;  // From the top of the frame.
    };

    // All that undoing, or refusing an edit, brings back.
    struct Snapshot {
        std::u16string text;
        MultiStyleStorage runs;
        Selection selection;
        Justification justification = Justification::kLeft;
        bool modified = false;
        Bytes spellingMarks;
        // Of the spelling checker, which may have learnt some of the marked words since.
        int spellingRevision = 0;
    };

    // The owner's change procedure passes the news on: a text object's frame has the text panel show the style at the
    // selection.
    void UpdateTextPanel();
    // The end that is not `anchor` is the one that moves when the selection is extended.
    void Select(int anchor, int caret);
    void SetCaret(int offset) { Select(offset, offset); }
    int CaretOffset() const {
        return mAnchor == mInsertionPoint.mSelEnd ? mInsertionPoint.mSelStart : mInsertionPoint.mSelEnd;
    }
    bool Accepts(std::u16string_view text) const;

    void ResetLineTables();
    void LayoutLines();
    LineMetrics ComputeLineMetrics(int line) const;
    // Of the style of the run at `offset`.
    platform::FontMetrics GetFontInfoAt(int offset) const;
    // 0 for a line past the last one.
    int GetLineHeight(int line) const;
    int GetLineAscent(int line) const;
    int GetLineDescent(int line) const;
    // Of the line that holds `offset`.
    int LineHeightAt(int offset) const { return GetLineHeight(mLayout.LineOfOffset(offset)); }
    int AscentAt(int offset) const { return GetLineAscent(mLayout.LineOfOffset(offset)); }
    int DescentAt(int offset) const { return GetLineDescent(mLayout.LineOfOffset(offset)); }
    int TextHeight() const;
    int TextLeft() const { return mFrame.left + kTextMargin - mScrollX; }
    // The line whose rows hold `y`; the last line below them.
    int LineAtY(int y) const;
    // kNoLine for a point outside the frame.
    int LineAtPoint(Point point) const;
    // The offset at the point's x on the line whose rows hold its y, wherever the point lies.
    int OffsetOnLineAt(Point point) const;
    bool GrowFrameTo(int bottom);
    bool GrowFrameForText();
    bool GrowFrameForTyping();
    void ScrollBy(int distance);
    void ScrollIntoView(int offset);

    bool IsShown() const;
    void InvalidateRect(const Rect& rect);
    // The rows of the frame that a line of `lines` takes, widened for glyphs that reach out of their line.
    Rect LineBand(const std::vector<LineMetrics>& lines, int line) const;
    void InvalidateChangedLines(const std::vector<LineMetrics>& before, int scrollBefore);
    // Where the selection or the caret shows.
    Rect SelectionArea() const;
    void InvalidateSelection();
    Rect VisibleArea(const Rect& area, dcPortID port) const;
    void DrawLines(const Rect& frame, const Rect& clip) const;
    void DrawHighlight(const Rect& clip) const;
    // Where a word's dots go: from its start on its first line to its end on its last, below each of its lines.
    struct SpellGeometry {
        Selection word;
        int left = 0;
        int right = 0;
        std::vector<int> lineYs;
    };
    // Leaves out the punctuation at the word's end.
    SpellGeometry WordSpellGeometry(Selection word) const;
    // Between spaces and returns.
    Selection SpellingWordAt(int offset) const;
    void CheckSpellingOf(Selection word, int caretOffset);
    // Every word with a character in `range`, but the one that starts at `skippedStart`.
    void CheckWordsIn(Selection range, int skippedStart = -1);
    Rect CaretRect() const;
    // Until the next blink; the next frame draws the text there without it.
    void HideCaret();
    void RestartBlink();

    // Inline input, the Edit menu and, on a page, the caret.
    void TakeInput();
    void GiveUpInput();
    // The enable states of Cut, Copy, Paste and Clear, kept while the editor has the Edit menu.
    void SaveMenuStates();
    void RestoreMenuStates();
    void EnableEditMenu();
    bool InsertTyped(std::u16string_view text);
    // Backspace deletes backwards, any other key forwards.
    void DeleteChar(char16_t key);
    // A number field's text after `replaced` becomes `chars` must still read as a number from 0 to 99.9.
    bool CheckNumberEntry(Selection replaced, std::u16string_view chars) const;
    // Arrows, Home and End. Shift extends the selection; Command goes to the ends of the line or of the text, and
    // Option moves by words.
    void Navigate(char16_t key, platform::Modifiers modifiers);
    void MoveHorizontal(char16_t key, platform::Modifiers modifiers);
    void ExtendHorizontal(char16_t key, platform::Modifiers modifiers);
    void MoveVertical(char16_t key, platform::Modifiers modifiers);
    void ExtendVertical(char16_t key, platform::Modifiers modifiers);
    void MoveToLineStart();
    void MoveToLineEnd();
    int HorizontalTarget(int from, bool leftwards, platform::Modifiers modifiers) const;
    int VerticalTarget(int from, bool upwards, platform::Modifiers modifiers) const;

    void StartTracking(Tracking unit, Point point);
    void TrackTo(int offset);
    Selection UnitAt(int offset) const;
    void TrackUntilRelease(Point press);
    bool TextFits() const;
    void StartAutoScroll(int direction);
    void AutoScrollTick();
    void StopAutoScroll();

    // The pasteboard's style runs for a text of `textLength` characters, and the styles that go beside a copy.
    static std::optional<MultiStyleStorage> ReadScrapStyles(int textLength);
    static void PutScrapStyles(const MultiStyleStorage& runs);
    // The pasted characters from `position` on take `runs`, whose offsets count from there.
    bool ApplyPastedStyles(int position, int insertedLength, const MultiStyleStorage& runs, StyleOptions options);

    Snapshot TakeSnapshot() const;
    void Restore(Snapshot snapshot);
    void BeginUndoStep(EditorMessage action);
    void RegisterUndoStep(EditorMessage action, Snapshot before);
    // The undo manager's word that the editor's step is gone.
    static void ClearUndoRecord(CListener* editor);
    void BeginTypingStep(bool replacing);
    bool StartsTypingStep(bool replacing) const;
    void SwapWithUndoRecord();
    bool FinishStyleChange(StyleOptions options);

    dcPortID mPort = kNoPort;
    vObject* mDisplayObject = nullptr;
    UEditKeyFilters::Filter mKeyFilter = nullptr;
    std::function<void(Editor&)> mChangeProc;
    int mMaxLength = kMaxTextLength;
    bool mInitialized = false;
    bool mActive = false;
    bool mSuspendDraw = false;
    bool mSingleLine = false;
    bool mMultiStyle = false;
    bool mTextObject = false;

    std::u16string mBuffer;
    ATSUIInterface mLayout{mBuffer};
    std::vector<LineMetrics> mLines;
    // The lines that the last layout left where they were, with the same text.
    std::vector<bool> mLinesKept;
    Justification mJustification = Justification::kLeft;
    std::optional<EditorTextStyle> mTypingStyle;
    bool mModified = false;

    Rect mFrame;
    Rect mMaxFrame;
    bool mFrameGrew = false;
    int mScrollX = 0;  // How far a single line has moved to the left.

    InsertionPoint mInsertionPoint;
    Rect mSelectionArea;         // As last invalidated.
    int mSpellingRevision = -1;  // Of the spelling checker, when every word was last checked.
    int mAnchor = 0;
    Direction mExtendDirection = Direction::kNone;
    bool mCaretLit = true;
    bool mCaretEnabled = true;
    platform::Timer mBlinkTimer;

    Tracking mTracking = Tracking::kNone;
    int mTrackingStart = 0;
    int mScrollDirection = 0;
    platform::Timer mScrollTimer;

    ChSpAsYouType mSpeller;

    EditMenuStates mMenuStates;
    std::optional<Snapshot> mUndoRecord;
    bool mTypingUndone = false;
};

}  // namespace Tintora

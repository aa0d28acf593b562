/*
 * Changes the style and justification of the text, and converts style runs to and from a stored
 * table. The style setters open an undo step if asked, change the runs in mLayout, and leave the
 * new layout, spelling marks and frame growth to FinishStyleChange. Restyle works from a snapshot
 * instead, so that it can take back a style that does not fit.
 */
#include "Tintora/Sources/Text/editor/Editor.h"

#include "Tintora/Sources/Text/styles/RTextStyleTable.h"
#include "platform/base/TextEncoding.h"

namespace Tintora {

bool Editor::SetStyle(const EditorTextStyle& style, StyleOptions options) {
    return SetStyleRuns(MultiStyleStorage(style), options);
}

bool Editor::SetStyleRuns(MultiStyleStorage runs, StyleOptions options) {
    // Must come before the runs change, so that undo returns to the old ones.
    if (options.undoable) BeginUndoStep(EditorMessage::kUndoStyle);
    mLayout.SetStyles(std::move(runs));
    return FinishStyleChange(options);
}

// Puts in styles only; the characters are not touched here.
bool Editor::ApplyPastedStyles(int position, int insertedLength, const MultiStyleStorage& runs, StyleOptions options) {
    if (options.undoable) BeginUndoStep(EditorMessage::kUndoStyle);
    mLayout.GetStyles().InsertStyleRuns(position, insertedLength, runs);
    return FinishStyleChange(options);
}

bool Editor::SetSelectionAttributes(const TextAttributes& attributes, StyleOptions options) {
    // With a caret among text only mTypingStyle changes: no undo step and no new layout. An empty
    // text goes on below, and its runs take the style.
    if (mInsertionPoint.IsCaret() && !mBuffer.empty()) {
        mTypingStyle = GetSelectionStyle();
        attributes.ApplyTo(*mTypingStyle);
        mFrameGrew = false;
        return true;
    }
    if (options.undoable) BeginUndoStep(EditorMessage::kUndoStyle);
    // The return of an empty paragraph before the selection takes the style too.
    int start = mInsertionPoint.mSelStart;
    // In "a\r\rbc" with 3 to 5 selected, the start moves to 2 and the range becomes 3 long.
    if (start > 0 && CharAt(start) == u'\r' && CharAt(start - 1) == u'\r') --start;
    mLayout.GetStyles().SetRangeAttribute(start, mInsertionPoint.mSelEnd - start, attributes);
    return FinishStyleChange(options);
}

bool Editor::Restyle(const TextAttributes& attributes) {
    Snapshot before = TakeSnapshot();
    SetSelectionAttributes(attributes, {});
    // Equal runs mean that the style was there already or went only into mTypingStyle, so there is
    // nothing to undo or to mark as modified.
    if (GetStyleStorage() == before.runs) return true;
    if (TextHeight() > mFrame.Height() && !GrowFrameTo(mFrame.top + TextHeight())) {
        Restore(std::move(before));
        Beep();
        return false;
    }
    RegisterUndoStep(EditorMessage::kUndoStyle, std::move(before));
    mModified = true;
    return true;
}

// A style that makes the text too tall stays, and the frame cuts the text off.
bool Editor::FinishStyleChange(StyleOptions options) {
    if (options.undoable) mModified = true;
    // The runs have changed, so a style kept for typing no longer applies.
    mTypingStyle.reset();
    mFrameGrew = false;
    // Lines first: the marks take their places from them.
    LayoutLines();
    UpdateSpellingMarks(0, 0, false, 0, false);
    if (options.redraw) Invalidate();
    if (!options.growFrame || GrowFrameForText()) return true;
    Beep();
    return false;
}

// Reports what the selected runs share. Bold italic beside bold gives bold, and sizes 12 and 14
// give 0. Differing fonts give an empty name and differing colours black, so black can also mean
// mixed.
EditorTextStyle Editor::GetSelectionStyle() const {
    if (mTypingStyle) return *mTypingStyle;
    if (mInsertionPoint.IsCaret()) return GetStyleAtSelection();
    const MultiStyleStorage runs =
        GetStyleStorage().CopyStyleRange(mInsertionPoint.mSelStart, mInsertionPoint.Length());
    EditorTextStyle common = runs.Runs().front().style;
    for (const MultiStyleSpec& run : runs.Runs()) {
        common.face &= run.style.face;
        if (run.style.size != common.size) common.size = 0;
        if (run.style.color != common.color) common.color = kDcBlack;
        if (run.style.fontName != common.fontName) common.fontName.clear();
    }
    return common;
}

// Only the start of each run is stored; its length follows from the next start or, when read back,
// from the text length.
Bytes Editor::StyleRunsToTable(const MultiStyleStorage& runs) {
    RTextStyleTable table = RTextStyleTable::Create(static_cast<int>(runs.Runs().size()));
    for (int i = 0; i < std::ssize(runs.Runs()); ++i) {
        const EditorTextStyle& style = runs.Runs()[i].style;
        table.SetPosition(i);
        table.SetRunStart(runs.Runs()[i].start);
        // The table limits the length of names, and the cut must not split a UTF-8 character.
        table.SetFontName(platform::TruncateUtf8(style.fontName, RTextStyleTable::kLongestName));
        table.SetFace(style.face);
        table.SetSize(style.size);
        table.SetColor(style.color);
    }
    return table.GetData();
}

std::optional<MultiStyleStorage> Editor::TableToStyleRuns(ByteSpan data, int textLength) {
    RTextStyleTable table(data);
    std::vector<StyleRunStart> starts;
    for (int i = 0; i < table.GetCount(); ++i) {
        table.SetPosition(i);
        EditorTextStyle style;
        // The stored name may have been cut at this same limit, so it is completed before use.
        style.fontName = CompleteFontName(table.GetFontName(), RTextStyleTable::kLongestName);
        style.face = table.GetFace();
        style.size = table.GetSize();
        style.color = table.GetColor();
        starts.push_back({static_cast<std::int32_t>(table.GetRunStart()), style});
    }
    return MultiStyleStorage::FromRunStarts(starts, textLength);
}

void Editor::SetJustification(Justification justification, bool redraw, bool undoable) {
    // Setting the same value must not add an undo step or mark the text as modified.
    if (justification == mJustification) return;
    if (undoable) {
        BeginUndoStep(EditorMessage::kUndoJustification);
        mModified = true;
    }
    mJustification = justification;
    LayoutLines();
    UpdateSpellingMarks(0, 0, false, 0, redraw);
    if (redraw) Invalidate();
}

}  // namespace Tintora

/*
 * Holds a text in an editor while it is loaded, and otherwise as record bytes and a style table,
 * in memory or in the archive. LoadData fills the editor from these, and CommitEditor and
 * UpdateData carry its contents back, so saving and unloading go through them before anything is
 * written or closed. The record's rectangle is in document coordinates, while mRect and the editor
 * use the canvas, so each crossing converts it.
 */
#include "Tintora/document/objects/RTextPageObject.h"

#include "Gravix/graphics/dcScopes.h"
#include "Tintora/Sources/Text/styles/RTextStyleTable.h"
#include "Tintora/document/files/RTinFile.h"
#include "Tintora/document/objects/TextEditing.h"
#include "Tintora/document/objects/TextRecord.h"
#include "Tintora/document/pages/PageScreen.h"
#include "Tintora/document/pages/RDocumentTransformer.h"

namespace Tintora {

RTextPageObject::RTextPageObject(FourCC type, int id) : RPageObject(type, id) {}

RTextPageObject::RTextPageObject(const RTextPageObject& source) : RPageObject(source), mStyles(source.CopyStyles()) {
    // A loaded source may hold edits newer than its mData, so they are taken from its editor,
    // along with its rectangle and styles. Otherwise the bytes are read now if need be, so the
    // copy does not rely on the source's archive.
    if (const TextEditing* editor = source.GetEditing())
        UpdateFromEditor(*editor);
    else
        mData = source.CopyData();
}

RTextPageObject::~RTextPageObject() {
    // Nothing is carried back here; UnloadData is the path that keeps pending edits.
    TextEditors::Get().Close(mEditor);
}

void RTextPageObject::MakeRecord(const TextRecord& record) {
    SetData(record.Write());
    // Until one is written, the archive holds no style table of this text.
    if (!mStyles) mStyles.emplace();
}

Bytes RTextPageObject::CopyStyles() const {
    // A table that is set wins over the archive even when it is empty.
    if (mStyles) return *mStyles;
    OwnedHandle table;
    RGVXFile* file = GetArchive();
    if (!file || file->ReadResource(GetId(), kTextStylesResource, table) != kNoError) return {};
    return RTextStyleTable(memBytes(table)).GetData();
}

bool RTextPageObject::IsDataDamaged() const {
    if (mEditor) return false;
    const OwnedHandle data = CopyData();
    if (!TextRecord::IsWhole(memBytes(data))) return true;
    // Style runs that the table refuses would be lost at the next save.
    OwnedHandle table;
    RGVXFile* file = GetArchive();
    // A text without a style table is not damaged.
    if (mStyles || !file || file->ReadResource(GetId(), kTextStylesResource, table) != kNoError) return false;
    // The table gives back only what it accepted, so a shorter result shows a loss: 80 bytes back
    // from 100 count as damage.
    return RTextStyleTable(memBytes(table)).GetData().size() != memBytes(table).size();
}

void RTextPageObject::LoadData(bool onScreen) {
    if (!mEditor) {
        // The bytes and styles must both be in place before ApplyRecordToEditor, which
        // dereferences mStyles without a test.
        ReadData();
        mStyles = CopyStyles();
        mEditor = &TextEditors::Get().Open(*this);
        ApplyRecordToEditor(*mEditor);
        mLoaded = true;
    }
    if (!onScreen) return;
    mEditor->PutOnScreen();
    mEditor->SetVisible(!IsDeleted());
}

void RTextPageObject::ApplyRecordToEditor(TextEditing& editor) {
    const std::optional<TextRecord> record = TextRecord::Read(memBytes(mData));
    if (!record) {
        // An empty text in its place lets the rest of the page be saved again.
        editor.Load(mRect, nullptr, {});
        return UpdateFromEditor(editor);
    }
    // The record's own rectangle replaces the one that mRect held before loading.
    mRect = RDocumentTransformer().ToCanvasRect(record->rect);
    editor.Load(mRect, &*record, *mStyles);
}

void RTextPageObject::UpdateFromEditor(const TextEditing& editor) {
    // Neither modified flag changes here; CommitEditor sees to those.
    TextRecord record = editor.Read();
    mRect = record.rect;
    record.rect = RDocumentTransformer().ToDocumentRect(mRect);
    MakeRecord(record);
    mStyles = editor.ReadStyles();
}

void RTextPageObject::UpdateData() {
    if (mEditor) UpdateFromEditor(*mEditor);
}

void RTextPageObject::CommitEditor() {
    // The call clears the editor's flag and answers what it was, so an unchanged text keeps its
    // bytes and its flag.
    if (!mEditor || !mEditor->SetModified(false)) return;
    UpdateFromEditor(*mEditor);
    // The base version is named because the override would come back into CommitEditor.
    RPageObject::SetModified(true);
}

void RTextPageObject::UnloadData() {
    if (!mEditor) return;
    // Its frame works on the editor.
    PageScreen::ForgetObject(*this);
    // This needs the editor, so it comes before Close. The pointer is cleared afterwards, as the
    // other methods take a set mEditor for a live one.
    CommitEditor();
    TextEditors::Get().Close(mEditor);
    mEditor = nullptr;
    mLoaded = false;
}

Status RTextPageObject::WriteToPage(RTinFile& file) {
    CommitEditor();
    if (const Status status = RPageObject::WriteToPage(file)) return status;
    // For a text that was never loaded this reads the old archive, so the styles follow the text
    // into the new file.
    const Bytes styles = CopyStyles();
    return styles.empty() ? kNoError : file.WriteObject({kTextStylesResource, GetId(), mRect}, styles);
}

Status RTextPageObject::WriteToFile(RTinFile& file) {
    // The base version would write the record without its styles.
    if (const Status status = WriteToPage(file)) return status;
    if (const Status status = file.WriteHeader()) return status;
    return file.Commit();
}

void RTextPageObject::FollowEditorFrame() {
    mRect = GetScreenRect();
}

void RTextPageObject::SetRect(const Rect& rect) {
    mRect = rect;
    if (mEditor) mEditor->SetFrameRect(rect);
}

void RTextPageObject::ShowAt(const Rect& rect) {
    if (!mEditor) return;
    // Putting the flag back keeps a drag from counting as an edit.
    const bool modified = mEditor->IsModified();
    mEditor->SetFrameRect(rect);
    mEditor->SetModified(modified);
}

Rect RTextPageObject::GetScreenRect() const {
    return mEditor ? mEditor->GetFrameRect() : mRect;
}

bool RTextPageObject::Draw(const Rect& rect, dcPortID port) {
    if (!mEditor) return false;
    const dcPortScope drawing(port);
    mEditor->DrawTextInRect(rect.Inset(-1, -1));
    return true;
}

bool RTextPageObject::PrepareToFlatten() {
    CommitEditor();
    return mEditor && !mEditor->IsEmpty();
}

std::string RTextPageObject::GetSpokenText() const {
    if (mEditor) return mEditor->CopyTextUTF8();
    return TextRecord::Read(memBytes(CopyData())).value_or(TextRecord{}).text;
}

void RTextPageObject::Hide() {
    RPageObject::Hide();
    if (mEditor) mEditor->SetVisible(false);
}

void RTextPageObject::Show() {
    RPageObject::Show();
    if (mEditor) mEditor->SetVisible(true);
}

bool RTextPageObject::IsModified() const {
    return mModified || (mEditor && mEditor->IsModified());
}

bool RTextPageObject::SetModified(bool modified, bool force) {
    // Edits must be taken in first, or the editor's flag would outlive a save. With mModified
    // false and one edit pending, SetModified(false) first turns mModified true, then answers true
    // and leaves both flags clear.
    CommitEditor();
    return RPageObject::SetModified(modified, force);
}

}  // namespace Tintora

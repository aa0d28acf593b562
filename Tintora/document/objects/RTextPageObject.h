#pragma once

#include <optional>

#include "Tintora/document/objects/RPageObject.h"
#include "Tintora/document/objects/TextRecord.h"

namespace Tintora {

class TextEditing;

// A text on a page: a TextRecord, with its style runs beside it as the 'tSTL' resource of the same id. While it is
// loaded the text lives in an editor, whose changes UpdateData carries back.
class RTextPageObject final : public RPageObject {
public:
    RTextPageObject(FourCC type, int id);
    RTextPageObject(const RTextPageObject& source);
    ~RTextPageObject() override;

    // Its editor; null while it is not loaded.
    TextEditing* GetEditing() const { return mEditor; }
    // Its text becomes `record`; a new object's, in one style.
    void MakeRecord(const TextRecord& record);
    // Takes the rectangle of an editor that has grown with its text.
    void FollowEditorFrame();

    void SetRect(const Rect& rect) override;
    void ShowAt(const Rect& rect) override;
    Rect GetScreenRect() const override;

    void UpdateData() override;
    void LoadData(bool onScreen) override;
    void UnloadData() override;
    bool IsDataDamaged() const override;
    [[nodiscard]] Status WriteToFile(RTinFile& file) override;
    [[nodiscard]] Status WriteToPage(RTinFile& file) override;

    bool Draw(const Rect& rect, dcPortID port) override;
    bool PrepareToFlatten() override;
    std::string GetSpokenText() const override;

    void Hide() override;
    void Show() override;
    bool IsModified() const override;
    bool SetModified(bool modified, bool force = false) override;

private:
    void ApplyRecordToEditor(TextEditing& editor);
    void UpdateFromEditor(const TextEditing& editor);
    // Carries the editor's changes back, and the object stays modified until it is marked saved.
    void CommitEditor();
    Bytes CopyStyles() const;

    // Made by the text editors, which also take it down.
    TextEditing* mEditor = nullptr;
    // The style table's bytes, which may be none. Unset until they have been looked for in the archive.
    std::optional<Bytes> mStyles;
};

}  // namespace Tintora

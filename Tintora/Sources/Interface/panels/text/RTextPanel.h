// The panel of the text tool. A press on the picture starts a text or goes into one; the panel hands that text's editor
// the mouse, the keys and the Edit menu, and its buttons style the text, read it aloud and check its spelling.
#pragma once

#include <optional>
#include <vector>

#include "Tintora/Sources/Interface/panels/RToolPanel.h"
#include "Tintora/Sources/Text/editor/Editor.h"
#include "Tintora/Sources/Text/fonts/RFontPopup.h"
#include "Tintora/document/clipboard/ClipNode.h"

namespace Tintora {

class RPageObject;
class RPronounceDlg;
class RTextEditFrame;
class RTextPanel;

enum class TextPanelMessage {
    kPreviousFont = 200,
    kNextFont = 201,
    kLarger = 202,
    kSmaller = 203,
    kLeft = 204,
    kCenter = 205,
    kRight = 206,
    kBold = 207,
    kItalic = 208,
    kUnderline = 209,
    kShowFonts = 210,
    kShowSizes = 211,
    // From the pop-ups, with the index as short parameter.
    kFontChosen = 333,
    kSizeChosen = 334,
    kVoiceChosen = 335,

    kShowVoices = 231,
    kReadAloud = 232,
    kPreviousVoice = 236,
    kNextVoice = 237,
    kPronunciationClosed = 248,
    kCheckSpelling = 6621,
    kTeachPronunciation = 6622,

    // Another text is being edited, or none, or the text has changed.
    kEditorChanged = 253,
};

// Null unless it is the easel's open panel.
RTextPanel* FindTextPanel();

class RTextPanel final : public RToolPanel, public ClipNode {
public:
    explicit RTextPanel(CListener* owner);
    ~RTextPanel() override;

    // The font and size that every panel starts from: the painter's own choice, else the program's.
    static EditorTextStyle DefaultStyle();

    [[nodiscard]] Status Load() override;
    void HandleMessage(const zfMessage& message, MessageWord extra) override;

    // That of the text being edited; null when there is none.
    Editor* GetEditor() const;
    // What a new text starts with.
    const EditorTextStyle& GetCurrentStyle() const { return sCurrentStyle; }
    bool IsSpeaking() const { return mSpeaking; }

    // Editing. RTextPanelEditing.cpp.
    void RebuildFrames() override;
    bool DropFrames() override;
    void EndEditing() override { DiscardBlankText(false); }

    bool MouseDown(const MousePress& press) override;
    bool MouseMoved(Point point) override;
    bool MouseUp(Point point) override;
    bool KeyDown(const zfxKeyStroke& key) override;
    bool TextInput(std::u16string_view text) override;
    void Activate(bool active) override;

    void Cut() override;
    void Copy() override;
    void Paste() override;
    bool CanPaste() override { return GetEditor() != nullptr; }
    void Clear() override;

private:
    // Where editing goes on after the frames have been away. A save may have made the objects anew by then.
    struct Bookmark {
        std::optional<int> textID;
        Editor::Selection selection;
    };

    struct DoubleClick {
        Point where;
        std::uint32_t time = 0;
    };

    RButton& Button(int id) const { return *mButtons.Find(id); }
    RTextEditFrame* GetFrame() const;
    void CreatePopups();
    void CreateTextTool();
    void FollowEditor();
    // The buttons show the style of the edited text's selection.
    void ShowEditorStyle();

    // Styles. RTextPanelStyles.cpp.
    bool HandleStyleMessage(const zfMessage& message);
    void RestoreDefaults(bool keepFaceAndColor);
    int FindFontIndex(const std::string& name) const;
    void ShowStyle(const EditorTextStyle& style, Editor::Justification justification);
    void UpdateStyleButtons();
    void UpdateArrowButtons(int previousID, int nextID, int index, int count);
    void DrawFontButtonLabel();
    void DrawSizeButtonLabel();
    void ChooseFont(int index);
    void ChooseTextSize(int index);
    void Justify(Editor::Justification justification);
    void ApplyStyle(const TextAttributes& change);

    // RTextPanelEditing.cpp.
    void PlaceText(Point point);
    Rect FitNewText(Point point);
    void OpenEditFrameOn(RPageObject& text);
    void DiscardBlankText(bool withPuff);
    void DeleteTextObject();
    void SetBookmark();
    void ReturnToBookmark();
    void PressInText(Editor& editor, const MousePress& press);
    bool HandleShortcut(const zfxKeyStroke& key);

    // Speech and spelling. RTextPanelWords.cpp.
    bool HandleWordsMessage(const zfMessage& message);
    void CreateVoicePopup();
    void DrawVoiceButtonLabel();
    void ChooseVoice(int index);
    void UpdateSpeakButton();
    void SpeakOrStop(std::string_view text, bool skipDictionary);
    void StopSpeaking();
    // The pointer tells the child that the text is being read.
    void BroadcastSpeechState(bool speaking);
    void OpenPronunciationDialog();
    // The spelling dialog walks the page's texts, the edited one first.
    void CheckSpelling();
    RPageObject* NextTextObjectToCheck();
    std::optional<std::u16string> SpellNextText();
    void SpellShowRange(int location, int length);
    bool SpellReplaceText(const std::u16string& replacement, int location, int length);

    // What a new text starts with. Shared by every text panel: the next one starts where this one left off.
    static inline EditorTextStyle sCurrentStyle;
    static inline Editor::Justification sJustification = Editor::Justification::kLeft;
    // The text's colours pass through the easel's picker, which gets this one back afterwards.
    dcColor mPaintColor;
    // Their indices are kNoIndex while the selection mixes fonts or sizes.
    RFontPopup mFontPopup{this};
    RTextPopup mSizePopup{this};
    RTextPopup mVoicePopup{this};

    Bookmark mBookmark;
    std::optional<DoubleClick> mDoubleClick;
    bool mSelecting = false;
    bool mWasBlank = true;
    bool mSpeaking = false;
    std::unique_ptr<RPronounceDlg> mPronounceDialog;
    // Only while the spelling dialog is open.
    std::vector<RPageObject*> mTextsToCheck;
    std::size_t mNextTextToCheck = 0;
    RPageObject* mTextBeingChecked = nullptr;
};

}  // namespace Tintora

/*
 * Keeps three things in agreement: the style of the edited text, the shared style that a new text
 * starts with, and what the buttons and pop-ups show. A button or pop-up sends a message,
 * HandleStyleMessage turns it into a change, and ApplyStyle gives that to the editor, or to the
 * shared style alone when no text is open. Both ways end in ShowStyle, which stores the result and
 * updates the controls. Fonts and sizes travel as indices into Fonts() and kTextSizes, so the
 * pop-ups must list them in the same order.
 */
#include "Tintora/Sources/Interface/panels/text/RTextPanel.h"

#include <strings.h>

#include <algorithm>
#include <cstdlib>

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Interface/panels/PanelHost.h"
#include "Tintora/Sources/Interface/widgets/CurrentColor.h"
#include "Tintora/Sources/Interface/widgets/KeyTemplate.h"
#include "Tintora/Sources/Interface/widgets/pickers/RColorPicker.h"
#include "Tintora/Sources/Text/fonts/FontMenuLoader.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/application/settings/Settings.h"
#include "Tintora/easel/frames/RTextEditFrame.h"
#include "content/ids/TextPanel.h"
#include "platform/base/TextEncoding.h"

namespace Tintora {
namespace {

namespace buttons = ids::TextPanel;
using Justification = Editor::Justification;

constexpr int kUsualSize = 48;
constexpr int kSizeForBadSetting = 14;
constexpr int kUnlistedSizeIndex = 3;
constexpr int kLargestLabel = 18;
constexpr int kSmallestLabel = 10;

const std::vector<FontEntry>& Fonts() {
    return GetFontMenuLoader().WaitForFonts();
}

// A size outside the list gets index 3, not kNoIndex, which is kept for a selection of mixed
// sizes.
int FindSizeIndex(int size) {
    const auto* found = std::ranges::find(kTextSizes, size);
    return found != std::end(kTextSizes) ? static_cast<int>(found - kTextSizes) : kUnlistedSizeIndex;
}

// A name counts only if its family is installed, so a setting for a font that has since been
// removed falls through to the next choice and in the end to the system font.
std::string ReadDefaultFontName() {
    const std::string choices[] = {CopyUserSetting(kDefaultFontNameKey).AsString(),
                                   GetLocalizedString("TextPanel", "DefaultTextFont").cString()};
    for (const std::string& name : choices)
        if (!name.empty() && platform::HasFontFamily(name)) return platform::ResolveFontFamily(name);
    return std::string(platform::kSystemFontFamily);
}

int ReadDefaultSize() {
    const platform::Value setting = CopyUserSetting(kDefaultFontSizeKey);
    if (setting.IsNull()) return kUsualSize;
    // The setting may be text or a number: "36" and 36 both give 36. Words give 0, which becomes
    // 14 on the next step, while a missing setting has already returned 48.
    const int size = setting.AsString().empty() ? setting.AsInt() : std::atoi(setting.AsString().c_str());
    // A size that the list does not hold starts at the list's own size for it.
    return kTextSizes[FindSizeIndex(size > 0 ? size : kSizeForBadSetting)];
}

// A button that is being pressed is left alone, or the update would take it from under the mouse.
// A face that the font lacks shows as locked even if the style has it on.
void ShowFace(RButton& button, bool available, bool on) {
    if (button.GetState() == ButtonState::kPressed) return;
    const ButtonState state = !available ? ButtonState::kLocked : on ? ButtonState::kSelected : ButtonState::kNormal;
    if (button.GetState() != state) button.Enable(state);
}

}  // namespace

void RTextPanel::CreatePopups() {
    std::vector<std::string> names;
    for (const FontEntry& font : Fonts()) names.push_back(font.name);
    mFontPopup.Init(RPopup::kNoIndex, std::move(names));
    mFontPopup.SetBounds(Button(buttons::kFont).GetRect());
    mFontPopup.SetMessage(TextPanelMessage::kFontChosen);
    Button(buttons::kFont).SetDrawProcs({}, {}, [this](vObject&) { DrawFontButtonLabel(); });

    std::vector<std::string> sizes;
    for (const int size : kTextSizes) sizes.push_back(std::to_string(size));
    mSizePopup.Init(RPopup::kNoIndex, std::move(sizes));
    mSizePopup.SetBounds(Button(buttons::kSize).GetRect());
    mSizePopup.SetMessage(TextPanelMessage::kSizeChosen);
}

bool RTextPanel::HandleStyleMessage(const zfMessage& message) {
    using enum TextPanelMessage;
    if (message.code == ColorMessage::kColorChosen) {
        ApplyStyle({.color = *message.param.As<const dcColor*>()});
        return true;
    }
    const auto isOn = [this](int id) { return Button(id).LooksChosen(); };
    switch (const auto code = message.code.As<TextPanelMessage>()) {
        case kPreviousFont:
        case kNextFont:
            // One step past either end is harmless, as ChooseFont and ChooseTextSize ignore an
            // index outside their lists. While the selection is mixed there is no index to step
            // from, and UpdateArrowButtons dims both arrows.
            ChooseFont(mFontPopup.GetCurrentIndex() + (code == kNextFont ? 1 : -1));
            return true;
        case kSmaller:
        case kLarger:
            ChooseTextSize(mSizePopup.GetCurrentIndex() + (code == kLarger ? 1 : -1));
            return true;
        case kShowFonts:
            mFontPopup.Track();
            return true;
        case kShowSizes:
            mSizePopup.Track();
            return true;
        case kFontChosen:
            ChooseFont(message.shortParam);
            return true;
        case kSizeChosen:
            ChooseTextSize(message.shortParam);
            return true;
        case kLeft:
        case kCenter:
        case kRight:
            // The three codes follow one another, so their distance from the centre is the
            // justification: kLeft is 204 - 205 = -1, and kRight is 1.
            Justify(static_cast<Justification>(static_cast<int>(code) - static_cast<int>(kCenter)));
            return true;
        case kBold:
            ApplyStyle({.bold = isOn(buttons::kBold)});
            return true;
        case kItalic:
            ApplyStyle({.italic = isOn(buttons::kItalic)});
            return true;
        case kUnderline:
            ApplyStyle({.underline = isOn(buttons::kUnderline)});
            return true;
        default:
            return false;
    }
}

EditorTextStyle RTextPanel::DefaultStyle() {
    EditorTextStyle style;
    style.fontName = ReadDefaultFontName();
    style.size = ReadDefaultSize();
    return style;
}

// Changes what a new text starts with, not a text on the page, as it goes to ShowStyle and not to
// the editor. Without keepFaceAndColor the face, the colour and the justification start afresh
// too.
void RTextPanel::RestoreDefaults(bool keepFaceAndColor) {
    EditorTextStyle style = keepFaceAndColor ? sCurrentStyle : EditorTextStyle{};
    const EditorTextStyle defaults = DefaultStyle();
    style.fontName = defaults.fontName;
    style.size = defaults.size;
    ShowStyle(style, keepFaceAndColor ? sJustification : Justification::kLeft);
}

int RTextPanel::FindFontIndex(const std::string& name) const {
    const std::string family = platform::ResolveFontFamily(name);
    const auto found = std::ranges::find_if(
        Fonts(), [&](const FontEntry& font) { return strcasecmp(font.name.c_str(), family.c_str()) == 0; });
    // A font that is not in the menu gets the first entry's index. ShowStyle still stores the
    // font's own name, so a new text keeps the real font.
    return found != Fonts().end() ? static_cast<int>(found - Fonts().begin()) : 0;
}

// An empty name and a size of 0 stand for a mixture. This runs after every key, so it redraws only what has changed.
void RTextPanel::ShowStyle(const EditorTextStyle& style, Justification justification) {
    const int font = style.fontName.empty() ? RPopup::kNoIndex : FindFontIndex(style.fontName);
    if (font != mFontPopup.GetCurrentIndex() || style.fontName != sCurrentStyle.fontName) Button(buttons::kFont).Draw();
    mFontPopup.SetCurrentIndex(font);
    // A mixture leaves the last definite name in place, because a new text needs one. The size
    // below is treated the same way.
    if (!style.fontName.empty()) sCurrentStyle.fontName = style.fontName;

    mSizePopup.SetCurrentIndex(style.size == 0 ? RPopup::kNoIndex : FindSizeIndex(style.size));
    if (style.size != 0) sCurrentStyle.size = style.size;
    // The label is made from the pop-up's index and the stored size, so both are set by now.
    DrawSizeButtonLabel();

    sCurrentStyle.face = style.face;
    sCurrentStyle.color = style.color;
    sJustification = justification;
    UpdateStyleButtons();
    // The picker hears of a colour only when it differs from the current one, which spares it a
    // message after every key.
    if (const PanelHost* easel = PanelHost::Find(); easel && style.color.pixel() != GetCurrentColor().pixel())
        easel->GetColorPicker()->Receive({ColorMessage::kShowColor, &sCurrentStyle.color});
}

void RTextPanel::UpdateStyleButtons() {
    const int index = mFontPopup.GetCurrentIndex();
    // Null for mixed fonts. Bold and italic then stay available, as there is no single font to
    // rule them out.
    const FontEntry* font = index >= 0 && index < std::ssize(Fonts()) ? &Fonts()[index] : nullptr;
    ShowFace(Button(buttons::kBold), !font || font->hasBold, sCurrentStyle.face & EditorTextStyle::kBold);
    ShowFace(Button(buttons::kItalic), !font || font->hasItalic, sCurrentStyle.face & EditorTextStyle::kItalic);
    ShowFace(Button(buttons::kUnderline), true, sCurrentStyle.face & EditorTextStyle::kUnderline);

    // The justification runs from -1 to 1, so the ids of the left and right buttons must lie
    // directly on either side of kMiddle.
    const int chosen = buttons::kMiddle + static_cast<int>(sJustification);
    if (!Button(chosen).LooksChosen()) SelectButton(mButtons, FindButtonIndex(chosen));
    UpdateArrowButtons(buttons::kPreviousFont, buttons::kNextFont, index, mFontPopup.GetItemCount());
    UpdateArrowButtons(buttons::kSmaller, buttons::kLarger, mSizePopup.GetCurrentIndex(), mSizePopup.GetItemCount());
}

// Of 10 items, index 0 dims the previous arrow and index 9 the next one. Without an index both are
// dimmed.
void RTextPanel::UpdateArrowButtons(int previousID, int nextID, int index, int count) {
    Button(previousID).SetDimmed(index < 1);
    Button(nextID).SetDimmed(index < 0 || index >= count - 1);
}

void RTextPanel::DrawFontButtonLabel() {
    RButton& button = Button(buttons::kFont);
    button.DrawKey();
    const Rect box = button.GetTextRect();
    const std::u16string name = platform::ToUtf16(mFontPopup.GetCurrentText());
    // The name is set in its own font, from 18 down a point at a time until it fits. One that is
    // still too wide at 10 is cut short at the end.
    platform::Font font{.family = sCurrentStyle.fontName, .size = kLargestLabel};
    while (font.size > kSmallestLabel && platform::TextLine(name, font).Width() > box.Width()) --font.size;

    const platform::TextLine label(platform::TruncateText(name, font, box.Width(), platform::Truncation::kAtEnd), font,
                                   HouseColor::kInk);
    const dcClipScope clip(box);
    (void)dcDrawATSUText(label, box.Center().x - label.Width() / 2, box.Center().y + font.size / 3);
}

// Blank while the selection mixes sizes.
void RTextPanel::DrawSizeButtonLabel() {
    const bool mixed = mSizePopup.GetCurrentIndex() == RPopup::kNoIndex;
    const tString sizeName(mixed ? "" : std::to_string(sCurrentStyle.size).c_str());
    // This is called after every key, so the word is set only when it differs.
    if (RButton& key = Button(buttons::kSize); key.GetText() != sizeName) key.SetWord(sizeName);
}

void RTextPanel::ChooseFont(int index) {
    if (index < 0 || index >= std::ssize(Fonts())) return;
    const FontEntry& font = Fonts()[index];
    TextAttributes change{.fontName = font.name};
    // Turns off a face that the new font cannot show. For a font that has the face the field stays
    // unset, and the text keeps its own mixture of bold and plain.
    if (!font.hasBold) change.bold = false;
    if (!font.hasItalic) change.italic = false;
    ApplyStyle(change);
}

void RTextPanel::ChooseTextSize(int index) {
    if (index >= 0 && index < std::ssize(kTextSizes)) ApplyStyle({.size = kTextSizes[index]});
}

void RTextPanel::Justify(Justification justification) {
    // Stored even when no text is open, so that the next one starts with it.
    sJustification = justification;
    if (Editor* editor = GetEditor()) editor->SetJustification(justification, true, true);
}

// When the editor refuses, the buttons go back to the style that the text has kept.
void RTextPanel::ApplyStyle(const TextAttributes& change) {
    EditorTextStyle style = sCurrentStyle;
    change.ApplyTo(style);
    Editor* editor = GetEditor();
    if (!editor) return ShowStyle(style, sJustification);

    const Rect frame = editor->GetFrameRect();
    // The frame must hold at least one wide letter. If the new style needs 60 and the frame is 45
    // across, the right edge moves out by 15 before the editor lays the text out again.
    const int lacking = RTextEditFrame::GetSizeForOneCharacter(style).width - frame.Width();
    if (lacking > 0) editor->SetFrameRect({frame.left, frame.top, frame.right + lacking, frame.bottom});
    // A refusal puts the old frame back, so a change that did not happen leaves no wider text
    // behind.
    if (!editor->Restyle(change)) editor->SetFrameRect(frame);
    FollowEditor();
}

}  // namespace Tintora

/*
 * Writes first choices over the saved section of each panel in kPanels, then an empty value for
 * each of four item kinds. The sections have the same keys and number texts that RPanelPrefs
 * saves, so the panels restore them like choices made by the child.
 */
#include "Tintora/Sources/Interface/panels/ResetToolPanelPrefs.h"

#include <array>

#include "Gravix/BasicTypes.h"
#include "Tintora/Sources/Interface/panels/RCutMovePanel.h"
#include "Tintora/Sources/Interface/panels/REraserPanel.h"
#include "Tintora/Sources/Interface/panels/RPencilPanel.h"
#include "Tintora/Sources/Interface/panels/paint/PaintMessage.h"
#include "Tintora/application/settings/Settings.h"

namespace Tintora {
namespace {

// The words stand in the order of the panel's saved record; those past firstWords are 0.
struct PanelRecord {
    const char* name;
    std::size_t wordCount;
    std::array<int, 5> firstWords{};
};

template <typename Message>
constexpr int Word(Message message) {
    return static_cast<int>(message);
}

// Names and counts must match those the panels use. PencilPanel's three words are the defaults of
// tPencilPanelSaveData.
constexpr PanelRecord kPanels[] = {
    {"PencilPanel", 3, {0, 1, Word(PencilMessage::kFreehand)}},
    {"RealMediaPanel",
     11,
     {0, 1, Word(PaintMessage::kPlainBrushes), Word(PaintMessage::kVoiceBrushes), Word(PaintMessage::kRollers)}},
    {"FillPanel", 4},
    {"MixerPanel", 4, {0, 1}},
    {"CutPanel", 2, {Word(CutPanelMessage::kMoveMode)}},
    {"EraserPanel", 4, {Word(EraserMessage::kPlainMode), 3, Word(EraserMessage::kCircle)}},
    {"StampPanel", 52},
    {"AlphaPanel", 1},
};

// In the form that RPanelPrefs reads.
platform::Value SectionOf(const PanelRecord& panel) {
    platform::Value section;
    // Each word is written, even a 0, since a missing one would read as kUnsaved. PencilPanel gets
    // 0, 1 and 18458; MixerPanel gets 0, 1, 0 and 0.
    for (std::size_t i = 0; i < panel.wordCount; ++i)
        section.Set(std::to_string(i), std::to_string(i < panel.firstWords.size() ? panel.firstWords[i] : 0));
    return section;
}

}  // namespace

void ResetToolPanelPrefs() {
    for (const PanelRecord& panel : kPanels) SetUserSetting(SectionOf(panel), panel.name);
    for (const FourCC itemKind : {"tSWA"_cc, "tSWF"_cc, "tWAV"_cc, "tBMP"_cc})
        SetUserSetting({}, std::to_string(itemKind));
}

}  // namespace Tintora

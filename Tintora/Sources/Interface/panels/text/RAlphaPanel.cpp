/*
 * Runs a strip of letter tiles beside a stamp tool and keeps the two in step through
 * mCurrentLetter, one index that serves the letters, the tiles and the sounds alike. Load reads
 * the alphabet, makes the tool, restores the saved letter and then builds the strip around it.
 * After that, messages drive the panel: a new colour redraws tiles and stamp, and a picked tile
 * changes the letter and plays its sound.
 */
#include "Tintora/Sources/Interface/panels/text/RAlphaPanel.h"

#include <cstdlib>

#include "Tintora/Sources/Interface/panels/CanvasMessage.h"
#include "Tintora/Sources/Interface/panels/EaselMessage.h"
#include "Tintora/Sources/Interface/panels/RPanelPrefs.h"
#include "Tintora/Sources/Interface/widgets/CurrentColor.h"
#include "Tintora/Sources/Interface/widgets/KeyTemplate.h"
#include "Tintora/Sources/Interface/widgets/pickers/RColorPicker.h"
#include "Tintora/Sources/Interface/widgets/strips/RBitmapScroller.h"
#include "Tintora/Sources/Interface/widgets/strips/RStripCounter.h"
#include "Tintora/Sources/Text/RTextDrawerOwner.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/vDriver/sound/vdSound.h"
#include "Tintora/Sources/vDriver/vdAnimations.h"
#include "Tintora/tools/text/RAlphaSimpleBitmap.h"
#include "content/ids/AlphaPanel.h"
#include "content/ids/Easel.h"
#include "platform/base/TextEncoding.h"

namespace Tintora {
namespace {

using Prefs = RPanelPrefsTmpl<RAlphaPanel::tAlphaPanelSaveData>;

constexpr char kSectionName[] = "AlphaPanel";
constexpr char kTable[] = "SmallKidsAlphabet";
constexpr char kDefaultLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!?&+-=,.;";
constexpr int kDefaultFontSize = 36;
constexpr int kLetterHint = 186;
constexpr int kLetterHelp = 183;
constexpr Pixel kNearlyWhite = MakePixel(254, 254, 254);
constexpr Pixel kGreyTile = MakePixel(150, 150, 150);

// A result that starts with the table's name counts as a failed lookup, just like an empty one,
// and gives way to the fallback.
std::string ReadEntry(const char* key, const char* fallback) {
    const std::string text = GetLocalizedString(kTable, key).cString();
    return text.empty() || text.starts_with(kTable) ? fallback : text;
}

// A white letter still counts as paint on white paper.
Pixel GetLetterColor() {
    return GetCurrentColor() == kDcWhite ? kNearlyWhite : GetCurrentColor().pixel();
}

// A nearly white letter shows on grey.
Pixel GetTileBackground() {
    return GetLetterColor() == kNearlyWhite ? kGreyTile : kNearlyWhite;
}

}  // namespace

class RAlphaPanel::LetterStrip final : public RBitmapScroller {
public:
    explicit LetterStrip(RAlphaPanel& panel) : RBitmapScroller(&panel, kSpriteFlags) {}

private:
    void DrawItem(int index, const Rect& face) override {
        // Plenty of the chosen key shows around its tile.
        const int margin = index == GetSelectedIndex() ? 7 : 3;
        const Rect tile = face.Inset(margin, margin);
        DrawRoundBox(tile, 6, GetTileBackground());
        // The picture lies 2 further in than its tile: 9 from the edge of the face for the chosen
        // letter, 5 for the others.
        DrawBitmapPicture(GetBitmap(index), tile.Inset(2, 2));
    }
};

RAlphaPanel::RAlphaPanel(CListener* owner) : RToolPanel(owner, "AlphaPanel") {}

RAlphaPanel::~RAlphaPanel() {
    // Without a strip, Load never got as far as showing the letters, and the saved choice is left
    // alone.
    if (mStrip) RAlphaPanel::SaveSettings();
    RemoveToolCursor();
    mOwner->Receive({EaselMessage::kEnableTextures});
}

Status RAlphaPanel::Load() {
    const Status status = RToolPanel::Load();
    mOwner->Receive({EaselMessage::kDisableTextures});
    vdDrawAnimationOnce(ids::Easel::kTextTray);
    ReadAlphabet();

    auto tool = std::make_unique<RAlphaSimpleBitmap>();
    tool->SetDotPointer([this] { ShowToolCursor(CursorID::kDot); });
    // mTool takes over the ownership. This pointer stays for the calls that set the letter and its
    // style, and is good for as long as mTool keeps the tool.
    mLetterTool = tool.get();
    mTool = std::move(tool);
    ActivateTool(*mTool);
    AnnounceTool(mTool.get());
    ChooseSize(1);
    ShowToolCursor(CursorID::kDot);

    // HandleMessage tests mStrip alone before it uses the counter, so the counter has to exist
    // first. RestoreSettings needs the alphabet's length and must precede the strip, which opens
    // at the restored letter.
    mCounter = std::make_unique<RStripCounter>(ids::Easel::kLetterStrip);
    RestoreSettings();
    BuildLetterStrip();
    UpdateStamp();
    return status;
}

void RAlphaPanel::ReadAlphabet() {
    mLetterSounds = LoadBundlePropertyList("AlphabetSounds.strings");
    mLetters = platform::ToUtf16(ReadEntry("AlphabetSet", kDefaultLetters));
    const int size = std::atoi(ReadEntry("FontSize", "").c_str());
    mFont = {.family = ReadEntry("FontName", "zorid"), .size = size > 0 ? size : kDefaultFontSize, .bold = true};
}

void RAlphaPanel::BuildLetterStrip() {
    mStrip = std::make_unique<LetterStrip>(*this);
    mStrip->SetUpForPanel(ids::Easel::kLetterStrip, kLetterHint, kLetterHelp);
    mStrip->AddListener(this);
    RenderLetterTiles();
    mStrip->SelectItem(mCurrentLetter, false);
    mStrip->ScrollTo(mCurrentLetter);
}

// Each letter in the drawing colour, drawn once for every time the strip shows it. The strip holds the tiles made
// before one could not be.
void RAlphaPanel::RenderLetterTiles() {
    const Pixel color = GetLetterColor();
    std::vector<Bytes> tiles;
    for (const char16_t letter : mLetters) {
        Bytes tile = RAlphaSimpleBitmap::RenderTile(letter, mFont, color, GetTileBackground());
        // Stopping, not skipping, keeps a tile's index equal to its letter's. If the tile for C
        // were left out, tile 2 would show D while a pick of it stamped C.
        if (tile.empty()) break;
        tiles.push_back(std::move(tile));
    }
    mStrip->SetBitmaps(std::move(tiles));
}

void RAlphaPanel::RestoreSettings() {
    // The alphabet may have become shorter since the letter was saved. The 71 default characters
    // allow 0 to 70.
    mCurrentLetter = Prefs::InRangeOr(Prefs(kSectionName).Read().letter, 0, static_cast<int>(mLetters.size()) - 1, 0);
}

void RAlphaPanel::SaveSettings() {
    Prefs(kSectionName).Write({static_cast<std::int16_t>(mCurrentLetter)});
}

void RAlphaPanel::HandleMessage(const zfMessage& message, MessageWord /*extra*/) {
    // A colour chosen before the strip exists is not lost, since BuildLetterStrip and UpdateStamp
    // both ask for the current one.
    if (!mStrip) return;
    if (message.code == ColorMessage::kColorChosen) {
        RenderLetterTiles();
        mStrip->Redraw();
        UpdateStamp();
    } else if (message.code == StripMessage::kScrolled) {
        mCounter->SetPageCounter(message.shortParam + 1);
    } else if (message.code == StripMessage::kItemPicked) {
        PickLetter(message.shortParam);
    } else if (message.code == CanvasMessage::kObjectModeChanged && message.param) {
        mTool->Lock();
    } else if (message.code == CanvasMessage::kObjectModeChanged) {
        mTool->Unlock();
    }
}

void RAlphaPanel::PickLetter(int index) {
    // This comes before the test, so that picking the current letter again still stops what is
    // playing.
    mOwner->Receive({EaselMessage::kStopPlaying});
    if (index < 0 || index >= std::ssize(mLetters) || index == mCurrentLetter) return;
    mCurrentLetter = index;
    UpdateStamp();
    if (const int sound = GetLetterSoundID(index)) vdPlaySound(sound);
}

void RAlphaPanel::UpdateStamp() {
    mLetterTool->SetLetterStyle(mFont, GetLetterColor());
    // The index is valid even at 0, because ReadEntry replaces an empty alphabet with the default
    // one.
    mLetterTool->SetLetter(mLetters[mCurrentLetter]);
}

// The sounds are keyed by position, not by letter: with the default alphabet, "26" belongs to the
// small a. A position without a number gets the general sound, and 0 means silence because there
// is no list.
int RAlphaPanel::GetLetterSoundID(int index) const {
    if (mLetterSounds.IsNull()) return 0;
    return ReadLabelNumber(mLetterSounds[std::to_string(index)]).value_or(ids::AlphaPanel::kAnyLetter);
}

}  // namespace Tintora

/*
 * Lets the user choose a slide's picture transition and sound from two strips of icons. Run opens
 * the dialog and copies the slide's present choice into two indexes; picks in the strips come back
 * as messages, and the Select methods change those indexes. Preview plays the indexes as they
 * stand, while the slide itself keeps its old values until Accept writes both. An index without a
 * name in the property list cannot be selected, so the names also serve as the range check.
 */
#include "Tintora/picker/RTransDialogue.h"

#include "Gravix/graphics/cursors/dcCursor.h"
#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Interface/widgets/KeyTemplate.h"
#include "Tintora/Sources/Interface/widgets/strips/RBMOBitmapScroller.h"
#include "Tintora/Sources/Utility/ResourceLoading.h"
#include "Tintora/Sources/vDriver/sound/vdSound.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/application/layout/RSmartLayout.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/document/projects/RDocument.h"
#include "Tintora/picker/RPicker.h"
#include "Tintora/slideshow/SlideTransitions.h"
#include "content/ids/TransSound.h"
#include "platform/base/PropertyList.h"
#include "platform/base/ScopeExit.h"
#include "platform/events/Keys.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Folders.h"

namespace Tintora {
namespace {

// The numbers by which the parts' rectangles are looked up, counted from 1; a name put in the
// middle would shift those after it.
enum Part { kTitlePart = 1, kPictureStripPart, kPictureNamePart, kSoundStripPart, kPreviewPart, kSoundNamePart };
// The two picked messages are given to the strips when they are made, and their shortParam carries
// the index of the item.
enum class DialogMessage { kPreview = 1433, kPicturePicked = 1500, kSoundPicked = 1501 };

constexpr int kFirstPictureIcon = 12000;
// Sound n has icon 12031 + n, so sounds 0 to 31 take 12031 to 12062, clear of the pictures' 12000
// to 12029.
constexpr int kFirstSoundIcon = 12031;

// Read and parsed at the first call, then kept. A file that cannot be read or parsed leaves an
// empty value for the rest of the run, and every name is then empty.
const platform::Value& TransitionNames() {
    static const platform::Value names = [] {
        Bytes content;
        if (platform::ReadWholeFile(platform::ResourcesFolder() / "Transitions.plist", content))
            return platform::Value();
        return platform::ParsePropertyList(content).value_or(platform::Value());
    }();
    return names;
}

// Gives an empty string for an unknown list and for an index outside it, which the Select methods
// rely on.
std::string NameAt(std::string_view list, int index) {
    const platform::Value& names = TransitionNames()[list];
    // The type is tested before the array is asked for its size. std::ssize is signed, so it
    // compares correctly with an int.
    if (!names.IsArray() || index < 0 || index >= std::ssize(names.AsArray())) return {};
    return names.AsArray()[index].AsString();
}

// Cells run row by row from the top left, so cell number is row * columns + column. Division drops
// the remainder: an area 100 wide with 6 columns gives cells of 16 and leaves 4 unused at the
// right. Both counts must be above zero.
std::vector<Rect> Cells(const Rect& area, int columns, int rows) {
    std::vector<Rect> cells;
    const int width = area.Width() / columns;
    const int height = area.Height() / rows;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            cells.push_back(
                Rect::OfSize({width, height}).MovedTo({area.left + column * width, area.top + row * height}));
    return cells;
}

// Builds a strip whose items are numbered like the transitions: icons load in unbroken order from
// firstIcon, so the index in a pick message is the transition itself.
std::unique_ptr<RBMOBitmapScroller> MakeStrip(CListener* owner, DialogMessage message, const Rect& area, int columns,
                                              int rows, int firstIcon, int count, const std::string& name) {
    auto strip = std::make_unique<RBMOBitmapScroller>(owner, message);
    strip->Setup(Cells(area, columns, rows));
    strip->SetName(name);
    // One step is one row.
    strip->SetScrollStep(columns);
    std::vector<Bytes> icons;
    for (int index = 0; index < count; ++index) icons.push_back(LoadBitmapResource(firstIcon + index));
    strip->SetThumbnails(std::move(icons));
    return strip;
}

}  // namespace

std::string RTransDialogue::GetGraphicsTransitionName(int index) {
    return NameAt("GraphicsTransitions", index);
}

std::string RTransDialogue::GetSoundTransitionName(int index) {
    return NameAt("SoundTransitions", index);
}

RTransDialogue::RTransDialogue(CListener* owner, MessageCode replyCode) : RDlgBase(owner, replyCode, "TransDialog") {}

// Defined here, where the strip class is complete, because the header declares it by name alone
// and unique_ptr needs the full type to delete it.
RTransDialogue::~RTransDialogue() = default;

Status RTransDialogue::Run(RPage* page) {
    if (!page || page->IsGreyPage()) return kCannotOpen;
    // A nonzero status is a failure. The page is stored after this, so a dialog that did not open
    // holds none.
    if (const Status status = Open("TransSound", ids::TransSound::kTransDialog)) return status;
    mPage = page;
    AddLabel("Title", kTitlePart);

    mPictureStrip = MakeStrip(this, DialogMessage::kPicturePicked, GetPartRect(kPictureStripPart), 6, 2,
                              kFirstPictureIcon, kLastPictureTransition + 1, "Transition");
    mSoundStrip = MakeStrip(this, DialogMessage::kSoundPicked, GetPartRect(kSoundStripPart), 8, 1, kFirstSoundIcon,
                            kLastSoundTransition + 1, "TransitionSound");
    mPictureIndex = page->GetTransition();
    mSoundIndex = page->GetTransitionSound();
    // A stored number past the list, such as 30, has no icon to show. It stays in the index, and
    // OK writes it back unless another is picked.
    if (mPictureIndex <= kLastPictureTransition) mPictureStrip->MakeItemVisible(mPictureIndex);
    if (mSoundIndex <= kLastSoundTransition) mSoundStrip->MakeItemVisible(mSoundIndex);
    if (RButton* preview = GetButtons().Find(ids::TransSound::kPreview))
        preview->EnableHotSpot(mPictureIndex <= kLastPictureTransition);
    vdPlaySound(ids::TransSound::kSelect);
    Redraw();
    return kNoError;
}

// Plays the selection sound here and not in the Select methods, so a picture pick that also
// changes the sound is heard once.
void RTransDialogue::HandleMessage(const zfMessage& message, MessageWord extra) {
    switch (message.code.As<DialogMessage>()) {
        case DialogMessage::kPicturePicked:
            SelectGraphicsTransition(message.shortParam);
            vdPlaySound(ids::TransSound::kSelect);
            break;
        case DialogMessage::kSoundPicked:
            SelectSoundTransition(message.shortParam);
            vdPlaySound(ids::TransSound::kSelect);
            break;
        case DialogMessage::kPreview:
            Preview();
            break;
        default:
            RDlgBase::HandleMessage(message, extra);
    }
}

// Choosing a picture transition also chooses the sound of the same number.
void RTransDialogue::SelectGraphicsTransition(int index) {
    // An index without a name is ignored and the earlier choice stays.
    if (GetGraphicsTransitionName(index).empty()) return;
    mPictureIndex = index;
    if (RButton* preview = GetButtons().Find(ids::TransSound::kPreview))
        preview->EnableHotSpot(index <= kLastPictureTransition);
    mPictureStrip->MakeItemVisible(index);
    if (index <= kLastSoundTransition) {
        // The pick came from the other strip, so the sound strip has to be told to show the
        // matching item.
        mSoundStrip->MakeItemVisible(index);
        SelectSoundTransition(index);
    }
    Redraw();
}

// Leaves the picture as it is, so a picture can be given another sound by picking the picture
// first and the sound after it.
void RTransDialogue::SelectSoundTransition(int index) {
    if (GetSoundTransitionName(index).empty()) return;
    mSoundIndex = index;
    Redraw();
}

// The one place where the choice reaches the slide. Needs the page that Run stored.
bool RTransDialogue::Accept() {
    mPage->SetTransition(mPictureIndex);
    mPage->SetTransitionSound(mSoundIndex);
    // Refused only for a page whose line the project cannot hold; the page keeps the choice while it is open.
    (void)mPage->CommitToDocument();
    return true;
}

// Takes the names from the indexes at each drawing, so after a change of index a Redraw is enough.
void RTransDialogue::DrawContents() {
    DrawCaption(tString(GetGraphicsTransitionName(mPictureIndex)).utf16(), GetPartRect(kPictureNamePart), 18,
                HouseColor::kKey);
    DrawCaption(tString(GetSoundTransitionName(mSoundIndex)).utf16(), GetPartRect(kSoundNamePart), 18,
                HouseColor::kKey);
}

bool RTransDialogue::TextInput(std::u16string_view text) {
    // Empty text counts as handled, which also keeps text[0] within range. Of longer text the
    // first character is used.
    return text.empty() || HandleChar(text[0]);
}

bool RTransDialogue::HandleChar(char16_t key) {
    switch (key) {
        case platform::kEnterCharacter:
        case platform::kReturnCharacter:
            PostMessage({.code = DialogResult::kOK, .target = this});
            return true;
        case platform::kEscapeCharacter:
            PostMessage({.code = DialogResult::kCancel, .target = this});
            return true;
        case platform::kBackspaceCharacter:
            if (RPicker* const picker = FindPicker()) picker->DrawBackground();
            vdInvalScreen();
            return true;
        default:
            // Calls the base class by name: the override of TextInput leads back to HandleChar and
            // would recurse without end.
            return RDlgBase::TextInput(std::u16string_view(&key, 1));
    }
}

void RTransDialogue::Preview() {
    if (!mPage || !gDriver) return;
    // The child watches the slide come in, as in the show, without the pointer over it.
    dcHideCursor();
    // Shows the pointer again on every way out of the function.
    const platform::ScopeExit showCursor([] { dcShowCursor(); });
    const Rect area = RSmartLayout::GetCurrent().GetCanvasRect();
    const RDocument* project = GetCurrentProject();
    // Both pictures are drawn off screen at the canvas size: the bare show background to start
    // from, and the slide to end with.
    platform::Image from(area.GetSize());
    PaintShowBackground(project, from.View());
    const dcOwnedPort to(area.GetSize());
    DrawSlideInto(project, *mPage, to);
    // Uses the indexes in the dialog, so a choice can be tried before OK stores it.
    RunTransitionEffect(from.View(), dcGetPixels(to.id()), mPictureIndex, mSoundIndex);
    // The effect has painted over the screen, so the background and then everything else must be
    // drawn again.
    if (RPicker* const picker = FindPicker()) picker->DrawBackground();
    vdInvalScreen();
}

// A number outside the lists plays the first transition, or the first sound.
void RTransDialogue::RunTransitionEffect(platform::PixelView from, platform::PixelView to, int graphicsIndex,
                                         int soundIndex) {
    // Stays open until PlayTransition returns, as that gets a plain pointer to it.
    const OwnedArchive sounds = OpenTransitionSounds();
    // Sound 31 is kept, while 32 or -1 becomes 0.
    const int sound = soundIndex >= 0 && soundIndex <= kLastSoundTransition ? soundIndex : 0;
    const int picture = graphicsIndex >= 0 && graphicsIndex <= kLastPictureTransition ? graphicsIndex : 0;
    PlayTransition(from, to, RSmartLayout::GetCurrent().GetCanvasRect(), picture, sound, sounds.get());
}

}  // namespace Tintora

/*
 * Checks which clip a lookup returns and which clips survive a removal, then which node receives
 * the edit commands.
 */
#include <gtest/gtest.h>

#include "Tintora/document/clipboard/ClipNode.h"
#include "Tintora/document/clipboard/Clipboard.h"
#include "Tintora/document/clipboard/EditCommandRouter.h"
#include "Tintora/document/objects/PageObjectTypes.h"

namespace Tintora {
namespace {

TEST(Clipboard, KeepsTheNewestOfEachKindAndOnlyPicturesOutliveTheirPage) {
    Clipboard clipboard;
    int tag = 0;
    for (const FourCC kind : {kFlashObject, kBitmapObject, kTextObject, kFlashObject})
        clipboard.Add(std::make_unique<ClipObject>(kind, ++tag));
    const FourCC kinds[] = {kBitmapObject, kFlashObject};
    // The clips are tagged 1 to 4 in order. The Flash clip 4 beats the bitmap 2 because it is
    // newer, although the bitmap is named first in kinds.
    EXPECT_EQ(clipboard.FindAnyOf(kinds)->GetTag(), 4);
    clipboard.RemoveKind(kFlashObject);
    EXPECT_EQ(clipboard.FindKind(kFlashObject), nullptr);
    clipboard.RemoveNonBitmapClips();
    EXPECT_EQ(clipboard.FindKind(kTextObject), nullptr);
    EXPECT_EQ(clipboard.FindAnyOf(kinds)->GetTag(), 2);
}

// Notes each command it receives. Nothing passes it to the router: being constructed is enough to
// be reached, and being destroyed ends it.
struct Listener : ClipNode {
    explicit Listener(bool pastes) : pastes(pastes) {}
    void Cut() override { heard += "cut "; }
    void Copy() override { heard += "copy "; }
    void Paste() override { heard += "paste "; }
    void Clear() override { heard += "clear "; }
    bool CanPaste() override { return pastes; }

    bool pastes = false;
    std::string heard;
};

TEST(EditCommandRouter, CommandsGoToTheYoungestNodeThatTakesThem) {
    EditCommandRouter router;
    const auto giveAll = [&] { router.Cut(), router.Copy(), router.Paste(), router.Clear(); };
    Listener canvas(true);
    {
        Listener panel(false);
        giveAll();
        EXPECT_EQ(panel.heard, "cut copy clear ");
    }
    router.SetEnabled(false);
    giveAll();
    // The paste dates from the first round, when the panel couldn't take it. Clear comes from the
    // second: a disabled router holds back cut, copy and paste but still passes Clear on.
    EXPECT_EQ(canvas.heard, "paste clear ");
}

}  // namespace
}  // namespace Tintora

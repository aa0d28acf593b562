/*
 * Shows the magic brushes in a strip with nothing chosen at first, and turns a picked item into a
 * tool and the wand cursor.
 */
#include "Tintora/Sources/Interface/panels/RWackyToolPanel.h"

#include "Tintora/Sources/Interface/widgets/Cursors.h"
#include "Tintora/Sources/Interface/widgets/strips/RScroller.h"
#include "Tintora/Sources/vDriver/vdAnimations.h"
#include "content/ids/Easel.h"

namespace Tintora {

RWackyToolPanel::~RWackyToolPanel() {
    RemoveToolCursor();
}

Status RWackyToolPanel::Load() {
    vdDrawAnimationOnce(ids::Easel::kMagicTray);
    return LoadStrip(ids::Easel::kMagicStrip, RScroller::kNoItem);
}

void RWackyToolPanel::HandleMessage(const zfMessage& message, MessageWord extra) {
    if (message.code == StripMessage::kItemPicked || message.code == StripMessage::kItemDoubleClicked) {
        // Items count from 0, so item 2 is tool kHalo + 2. The wand is shown only when the tool
        // could be made.
        if (ChooseTool(GetFirstTool() + message.shortParam)) ShowToolCursor(CursorID::kWand);
    } else {
        RScrollToolPanel::HandleMessage(message, extra);
    }
}

}  // namespace Tintora

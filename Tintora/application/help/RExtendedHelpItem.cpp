/*
 * Shows the explanation of one item at a time, with the balloon's id, its owner and its text
 * shared by all items. Starting an item first takes away the explanation on the screen, then
 * composes the new one and creates the balloon for it. The balloon is looked up by id at each use,
 * so one that has gone by itself is noticed.
 */
#include "Tintora/application/help/RExtendedHelpItem.h"

#include "Gravix/graphics/dcScopes.h"
#include "Tintora/Sources/Interface/widgets/Cursors.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/Sources/vDriver/vdObjects.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/help/HelpTextSettings.h"
#include "Tintora/application/help/RExtendedHelpHandler.h"
#include "Tintora/application/help/RHelpManager.h"
#include "Tintora/application/help/RScriptComposer.h"
#include "Tintora/easel/REasel.h"
#include "Tintora/tools/framework/RToolMgr.h"
#include "content/ids/EaselHelp.h"

namespace Tintora {
namespace {

constexpr FourCC kToolClick = "tclk"_cc;

// At most one explanation plays.
int sHelpObjectId = 0;
RExtendedHelpItem* sCurrentItem = nullptr;
std::string sShowingText;

}  // namespace

RExtendedHelpItem::RExtendedHelpItem() {
    if (RApplication* application = FindApp()) application->GetHelpManager().GetExtendedHelpHandler().AddItem(this);
}

RExtendedHelpItem::~RExtendedHelpItem() {
    // Only the item being explained may clear the shared state; the end of any other leaves the
    // balloon alone.
    if (sCurrentItem == this) stopExtendedHelp();
    if (RApplication* application = FindApp()) application->GetHelpManager().GetExtendedHelpHandler().RemoveItem(this);
}

void RExtendedHelpItem::SetHelpState(int state) {
    mHelpState = state;
    if (RApplication* application = FindApp()) application->Receive({AppMessage::kHelpStateChanged});
}

bool RExtendedHelpItem::canStartExtendedHelpAtPoint(Point point) const {
    return mHelpId != kNoHelp && GetHelpRect().Contains(point);
}

bool RExtendedHelpItem::startExtendedHelp() {
    // Mouse moves within the same item end up here again and again; the running explanation goes
    // on instead of starting over.
    if (sCurrentItem == this && vdFindObject(sHelpObjectId)) return true;
    stopExtendedHelp();
    RScriptComposer composer(mHelpId, GetHelpRect(), ids::EaselHelp::kExplanation);
    if (!composer.Compose()) return false;

    vObject* const balloon = vdFindObject(vdNewObject(0, ids::EaselHelp::kExplanation));
    if (!balloon) return false;
    // The rectangle and the text are captured as copies, because the composer ends with this
    // method while the balloon goes on drawing.
    balloon->drawProc = [textRect = composer.GetTextRect(), text = composer.GetText()](vObject& self) {
        self.draw();
        RScriptComposer::RenderText(textRect, text);
    };
    balloon->setLayerRelativeTo(true, vObject::kTailId);
    sHelpObjectId = balloon->id;
    sCurrentItem = this;
    sShowingText = composer.GetText();

    ShowCursor(RExtendedHelpHandler::GetCursor());
    if (App().GetCurrentModuleAs<REasel>())
        if (RToolMgr* tools = App().GetToolManager()) tools->Receive({kToolClick});
    return true;
}

void RExtendedHelpItem::stopExtendedHelp() {
    // The arrow comes back only if a balloon was still there; the shared state is cleared in
    // either case.
    if (vdFindObject(sHelpObjectId)) {
        vdRemoveObjectRef(&sHelpObjectId);
        ShowCursor(CursorID::kArrow);
    }
    sHelpObjectId = 0;
    sShowingText.clear();
    sCurrentItem = nullptr;
}

const std::string* RExtendedHelpItem::ShowingExplanation() {
    return vdFindObject(sHelpObjectId) ? &sShowingText : nullptr;
}

}  // namespace Tintora

/*
 * Shows one explanation at a time, drawing composed text over a balloon object and changing the
 * cursor with it. Show and Hide share the object's id, the item and the text. The id is looked up
 * again at each use, so a balloon whose object is gone counts as not showing.
 */
#include "Tintora/application/help/ExplanationBalloon.h"

#include "Tintora/Sources/Interface/widgets/Cursors.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/Sources/vDriver/vdObjects.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/help/RExtendedHelpHandler.h"
#include "Tintora/application/help/RScriptComposer.h"
#include "Tintora/application/hosts/RExtendedHelpItem.h"
#include "Tintora/easel/REasel.h"
#include "Tintora/tools/framework/RToolMgr.h"
#include "content/ids/EaselHelp.h"

namespace Tintora {
namespace {

constexpr FourCC kToolClick = "tclk"_cc;

}  // namespace

bool ExplanationBalloon::Show(const RExtendedHelpItem& item) {
    if (mCurrent == &item && vdFindObject(mObjectId)) return true;
    // The old balloon goes first, so a failure further down leaves none on the screen.
    Hide();
    RScriptComposer composer(item.GetHelpId(), item.GetHelpRect(), ids::EaselHelp::kExplanation);
    if (!composer.Compose()) return false;

    vObject* const balloon = vdFindObject(vdNewObject(0, ids::EaselHelp::kExplanation));
    if (!balloon) return false;
    // The closure holds its own rectangle and text, because the composer is gone once Show returns
    // and drawing goes on after that.
    balloon->drawProc = [textRect = composer.GetTextRect(), text = composer.GetText()](vObject& self) {
        self.draw();
        RScriptComposer::RenderText(textRect, text);
    };
    balloon->setLayerRelativeTo(true, vObject::kTailId);
    mObjectId = balloon->id;
    mCurrent = &item;
    mText = composer.GetText();

    ShowCursor(RExtendedHelpHandler::GetCursor());
    if (App().GetCurrentModuleAs<REasel>())
        if (RToolMgr* tools = App().GetToolManager()) tools->Receive({kToolClick});
    return true;
}

void ExplanationBalloon::Hide() {
    // The arrow comes back only when a balloon was really up; otherwise the cursor is left alone.
    if (vdFindObject(mObjectId)) {
        vdRemoveObjectRef(&mObjectId);
        ShowCursor(CursorID::kArrow);
    }
    mObjectId = 0;
    mText.clear();
    mCurrent = nullptr;
}

void ExplanationBalloon::Forget(const RExtendedHelpItem& item) {
    if (mCurrent == &item) Hide();
}

const std::string* ExplanationBalloon::ShowingText() const {
    return vdFindObject(mObjectId) ? &mText : nullptr;
}

}  // namespace Tintora

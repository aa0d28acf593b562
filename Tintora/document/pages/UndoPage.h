#pragma once

#include <vector>

#include "Gravix/graphics/dcScopes.h"
#include "Gravix/resources/memory/memory.h"
#include "Tintora/application/messaging/CListener.h"
#include "Tintora/application/messaging/RSender.h"
#include "Tintora/document/pages/PageAction.h"
#include "Tintora/document/pages/PageState.h"

namespace Tintora {

class RPageData;
class RPageObject;
enum class PageObjectMessage;

// The last undoable edit of a page, which owns this record. The undo manager sends it the action's code, and it undoes
// and redoes by turns. An edit is always a change of which objects are in the page, of the painting, or of both.
class UndoPage final : public CListener, public RSender {
public:
    explicit UndoPage(RPageData& page);
    ~UndoPage() override;

    // Called before the edit. `objects` are those that it adds or removes; `area` is what it changes of the painting.
    void Record(PageAction action, std::vector<RPageObject*> objects, const Rect& area = {});
    // Records that the page bitmap's picture was replaced.
    void RecordPicture(OwnedHandle previousPicture);
    // For an object that is about to be destroyed.
    void Forget(const RPageObject* object);
    // Takes its action, if that is the pending one, from the undo manager. The page calls this before it goes.
    void Drop();
    void SetFramesDropped(bool dropped) { mFramesDropped = dropped; }

    void HandleMessage(const zfMessage& message, MessageWord extra) override;

private:
    // Takes the page's state as the edit finds it.
    void SavePageState();
    // Gives the page the state kept here and keeps `before`, the state the page had when the undo or redo began.
    void SwapPageState(const PageState& before);
    PageState ReadPageState() const;

    static void Discard(CListener* record);

    void TakeSnapshot();
    void ExchangePainting(dcPortID other);
    void ExchangePicture();
    // Both answer whether the page's picture took the painting that came back.
    [[nodiscard]] bool ReversePaintingChange();
    [[nodiscard]] bool ReverseClear();
    bool ReverseAddOrDelete();
    void ReverseFlatten();
    void Announce(PageObjectMessage what, RPageObject& object);
    // Takes an object out of the page, or brings it back; true when it came back.
    bool Toggle(RPageObject& object);

    RPageData& mPage;
    std::vector<RPageObject*> mObjects;
    Rect mRect;
    // The painting under flattened objects.
    dcOwnedPort mSnapshot;
    bool mPictureReplaced = false;
    OwnedHandle mBitmapCopy;
    bool mUndone = false;
    bool mFramesDropped = false;
    // What the page gets back at the next undo or redo.
    bool mWasModified = false;
    bool mPristine = true;
    bool mClean = false;
    bool mSaveState = false;
};

}  // namespace Tintora

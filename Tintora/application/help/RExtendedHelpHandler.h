#pragma once

#include "Tintora/Sources/Interface/widgets/Cursors.h"
#include "Tintora/application/RInputObject.h"
#include "Tintora/application/help/IHelpOwner.h"
#include "Tintora/application/hosts/RExtendedHelpItem.h"
#include "Tintora/application/messaging/zfMessage.h"

namespace Tintora {

using RExtendedHelpOwner = IHelpOwner<RExtendedHelpItem, &RExtendedHelpItem::canStartExtendedHelpAtPoint,
                                      &RExtendedHelpItem::startExtendedHelp, &RExtendedHelpItem::stopExtendedHelp>;

// Help mode: while it is on, whatever the mouse points at is explained, and nothing else happens on the screen. The
// first key or click ends it and goes no further.
class RExtendedHelpHandler : public RExtendedHelpOwner, public RInputObject {
public:
    RExtendedHelpHandler();
    ~RExtendedHelpHandler() override;

    void Start();
    void Stop();
    bool IsActive() const { return mActive; }
    bool IsAllowed() const { return mAllowed; }
    // The cursor of an explanation: the cursor module keeps its picture.
    static int GetCursor() { return CursorID::kHelp; }
    void HandleMessage(const zfMessage& message);
    bool UpdateAtMouse();

    bool KeyDown(const zfxKeyStroke&) override { return Stopped(); }
    bool TextInput(std::u16string_view) override { return Stopped(); }
    bool MouseDown(const MousePress&) override { return Stopped(); }
    bool MouseMoved(Point) override { return UpdatedAtMouse(); }
    bool Wheel(int, Point) override { return UpdatedAtMouse(); }

private:
    bool Stopped() {
        const bool wasActive = mActive;
        Stop();
        return wasActive;
    }
    bool UpdatedAtMouse() {
        UpdateAtMouse();
        return false;
    }
    void Reset();

    bool mActive = false;
    bool mSavedUndoAllowed = true;
    bool mAllowed = true;
};

}  // namespace Tintora

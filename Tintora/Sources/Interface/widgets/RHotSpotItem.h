#pragma once

#include <optional>

#include "Gravix/graphics/dcRegion.h"
#include "Tintora/Sources/Interface/widgets/HSInfo.h"
#include "Tintora/application/hosts/RAutoHelpItem.h"
#include "Tintora/application/hosts/RExtendedHelpItem.h"

namespace Tintora {

class RButton;
class RHotSpotList;
class vObject;

// An area of the screen that has its own cursor and help, and may send messages. The list it is in owns it.
class RHotSpotItem : public RAutoHelpItem, public RExtendedHelpItem {
public:
    explicit RHotSpotItem(const HSInfo& info);
    // Covers `region` instead of the description's rectangle.
    RHotSpotItem(const HSInfo& info, const dcRegion& region);
    ~RHotSpotItem() override;

    // Has no effect while the item's button is disabled.
    void Enable();
    void Disable();
    bool IsActive() const { return mActive; }
    void Unhilite();

    bool Contains(Point point) const;
    const Rect& GetBounds() const { return mInfo.rect; }
    void SetBounds(const Rect& rect);

    const HSInfo& GetInfo() const { return mInfo; }
    // A button's message, else the press message.
    MessageCode GetMessage() const { return mInfo.pressMessage; }
    void SetMessage(MessageCode message) { mInfo.pressMessage = message; }
    void SetTarget(CListener* listener) { mInfo.listener = listener; }
    void SetName(std::string name) { mInfo.name = std::move(name); }
    int GetHoverCursor() const { return mInfo.hoverCursor; }
    void SetCursors(int hover, int press);
    void SetHelpNumbers(int hint, int help);

    RHotSpotList* GetList() const { return mList; }
    RButton* GetButton() const { return mButton; }

    Rect GetHelpRect() const override { return mInfo.rect; }
    int getAutoHelpItemLayer() const override;
    int getExtendedHelpItemLayer() const override;
    bool canStartAutoHelpAtPoint(Point point) const override;
    bool canStartExtendedHelpAtPoint(Point point) const override;

private:
    friend class RButton;
    friend class RHotSpotList;

    bool OffersHelpAt(Point point) const;
    void SetActive(bool active);
    vObject* GetSprite() const;

    HSInfo mInfo;
    std::optional<dcRegion> mRegion;
    bool mActive = true;
    int mSpriteID = 0;
    RHotSpotList* mList = nullptr;
    RButton* mButton = nullptr;
};

}  // namespace Tintora

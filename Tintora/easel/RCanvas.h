// The picture area of a screen. It shows the current page, hands the input over it to the tool manager, which it owns,
// and keeps the hot spot that gives the area its cursor. The easel owns it.
#pragma once

#include <memory>

#include "Gravix/graphics/dcTypes.h"
#include "Tintora/application/RInputObject.h"
#include "Tintora/application/messaging/CListener.h"
#include "Tintora/application/messaging/RSender.h"
#include "Tintora/document/clipboard/ClipNode.h"
#include "Tintora/easel/CanvasMessage.h"

class dcRegion;

namespace Tintora {

class RHotSpotItem;
class RHotSpotList;
class RPage;
class RToolMgr;

// That of the last canvas made; all zeros before the first.
Rect GetCanvasRect();
// Holds the painting, in layout coordinates. kNoPort without a screen.
dcPortID GetPicturePort();

// Areas that only have a cursor of their own.
std::unique_ptr<RHotSpotItem> MakeHotSpotItem(int cursorID, const Rect& rect);
std::unique_ptr<RHotSpotItem> MakeHotSpotItemFromRegion(int cursorID, const dcRegion& region);

class RCanvas : public RInputObject, public CListener, public ClipNode, public RSender {
public:
    explicit RCanvas(const Rect& rect);
    ~RCanvas() override;

    // Starts taking input. The canvas's hot spots go into `hotSpots`, which must outlive it.
    void Init(RHotSpotList& hotSpots);

    const Rect& GetRect() const { return mRect; }
    // Null before Init.
    RToolMgr* GetToolManager() const { return mToolManager.get(); }

    void PaintWhite();
    // Loads the page's objects and, with `drawBitmap`, replaces the painting by the page's.
    void ShowPage(RPage* page, bool drawBitmap);
    // Also makes it the open project's current page.
    void SetPage(RPage& page);
    // Undoably.
    void EraseToWhite();

    // Enabling has no effect until a tool has set a cursor.
    void EnableHotSpot();
    void DisableHotSpot();
    RHotSpotItem* AttachHotSpot(std::unique_ptr<RHotSpotItem> item);

    void HandleMessage(const zfMessage& message, MessageWord extra) override;
    bool MouseDown(const MousePress& press) override;
    bool MouseUp(Point point) override;
    bool MouseMoved(Point point) override;

private:
    void CreateHotSpots();
    void SetCursor(int cursorID);
    void ShowObjectMode(bool editing);
    void StartNewPage(int number);
    void SaveAsTemplate();

    Rect mRect;
    std::unique_ptr<RToolMgr> mToolManager;
    RHotSpotList* mHotSpots = nullptr;
    RHotSpotItem* mCanvasHotSpot = nullptr;
    RHotSpotItem* mObjectModeHotSpot = nullptr;  // The bin that covers the undo figure while an object is edited.
};

}  // namespace Tintora

// What the panels in the tray, and the frames of the page's objects that they open, ask of the screen that holds them
// and of its canvas. The easel is that screen: the application installs the way to find it at start-up, and Find
// answers null unless it is the current screen, also while it is being made or taken down.
#pragma once

#include <optional>

#include "Gravix/BasicTypes.h"
#include "Gravix/Sources/OS/files/tFilePath.h"
#include "Tintora/Sources/Interface/panels/EaselMessage.h"
#include "Tintora/application/messaging/zfMessage.h"
#include "platform/base/Geometry.h"

namespace Tintora {

class RColorPicker;
class RLibraryMgr;
class RPageObject;
class RPanel;
class RToolMgr;

// The canvas, as the panels and frames see it.
class PanelCanvas {
public:
    // While an object that is not on the page yet is framed.
    virtual bool IsInObjectEditMode() const = 0;
    // Undoably.
    virtual void EraseToWhite() = 0;
    virtual void EnableHotSpot() = 0;
    virtual void DisableHotSpot() = 0;
    // The Edit menu's commands, as the canvas itself takes them.
    virtual void Copy() = 0;
    virtual bool CanPaste() = 0;
    virtual void Paste() = 0;
    // Puts a copy on the page; see RCanvas.
    virtual RPageObject* InsertObject(const RPageObject& original, std::optional<Point> where = {},
                                      const tFilePath* importedFrom = nullptr) = 0;
    virtual Point NextPastePosition(Size size) = 0;
    virtual void ResetPastePosition() = 0;

protected:
    ~PanelCanvas() = default;
};

class PanelHost {
public:
    // Null unless the easel is showing.
    static PanelHost* Find();
    static void Install(PanelHost* (*find)());
    // Its canvas; null as well before it has loaded.
    static PanelCanvas* FindCanvas();
    // Its tools; null as well before it has loaded.
    static RToolMgr* FindToolManager();

    // Handles the message at once.
    virtual void Tell(const zfMessage& message) = 0;
    virtual bool IsPlaying() const = 0;
    // Stops whatever is playing.
    virtual void StopActivity() = 0;
    // False, once the child has been told so, when the page holds as many objects of that type as it may.
    virtual bool CheckObjectLimit(FourCC type) const = 0;
    // The panel that is open, and the message that opened it.
    virtual RPanel* GetOpenPanel() const = 0;
    virtual EaselMessage GetCurrentPanelMessage() const = 0;
    virtual RColorPicker* GetColorPicker() const = 0;
    virtual RLibraryMgr& GetLibraryManager() const = 0;
    // Both null before the screen has loaded.
    virtual PanelCanvas* GetPanelCanvas() const = 0;
    virtual RToolMgr* GetToolManager() const = 0;

protected:
    ~PanelHost() = default;
};

}  // namespace Tintora

// The picture area of a screen. It shows the current page, hands the input over it to the tool manager, which it owns,
// and keeps the hot spot that gives the area its cursor. The easel owns it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gravix/Sources/OS/tString.h"
#include "Gravix/graphics/dcTypes.h"
#include "Gravix/resources/memory/memory.h"
#include "Tintora/Sources/Interface/panels/CanvasArea.h"
#include "Tintora/Sources/Interface/panels/CanvasMessage.h"
#include "Tintora/Sources/Interface/panels/PanelHost.h"
#include "Tintora/application/RInputObject.h"
#include "Tintora/application/messaging/CListener.h"
#include "Tintora/application/messaging/RSender.h"
#include "Tintora/document/clipboard/ClipNode.h"

class dcRegion;
class tFilePath;

namespace platform {
class Value;
}

namespace Tintora {

enum class PictureLayout;
class BitmapClip;
class RABCTextDlg;
class RFlattenDlg;
class RGraphicClip;
class RHotSpotItem;
class RHotSpotList;
class RMBitmapEditFrame;
class REasel;
class RPage;
class RPageData;
class RPageObject;
class RToolMgr;
struct SpeakOptions;

// Asks where `page` is to be kept as a template, and writes it there as the easel saves a page, among the recent
// files. True when that is done; `path` is then the template's.
bool SavePageAsTemplate(REasel& easel, RPage& page, tFilePath& path);

// The words of these texts from the top of the page down and from left to right, each followed by a space.
std::string JoinInReadingOrder(std::vector<RPageObject*> texts);

class RCanvas : public RInputObject, public CListener, public ClipNode, public RSender, public PanelCanvas {
public:
    explicit RCanvas(const Rect& rect);
    ~RCanvas() override;

    // Starts taking input. The canvas's hot spots go into `hotSpots`, which must outlive it.
    void Init(RHotSpotList& hotSpots);

    const Rect& GetRect() const { return mRect; }
    // Null before Init.
    RToolMgr* GetToolManager() const { return mToolManager.get(); }

    // Puts into the painting whatever still floats or moves over it. See RToolMgr::SettleTool.
    void SettleTool();
    void PaintWhite();
    // Loads the page's objects and, with `drawBitmap`, replaces the painting by the page's.
    void ShowPage(RPage* page, bool drawBitmap);
    // Also makes it the open project's current page.
    void SetPage(RPage& page);
    // Undoably.
    void EraseToWhite() override;

    // Enabling has no effect until a tool has set a cursor.
    void EnableHotSpot() override;
    void DisableHotSpot() override;
    RHotSpotItem* AttachHotSpot(std::unique_ptr<RHotSpotItem> item);

    // Objects. RCanvasObjects.cpp.
    // Puts a copy on the page, undoably, with its top left corner at `where`. A picture becomes the painting. An item
    // of a library also gets its frame and plays. Null after a failure, which has been reported: by the name of
    // `importedFrom` when the object was read from that file.
    RPageObject* InsertObject(const RPageObject& original, std::optional<Point> where = {},
                              const tFilePath* importedFrom = nullptr) override;
    // Frames a picture, an animation or a movie that is not on the page yet. Until the child has placed it by a click
    // elsewhere, or thrown it away, the canvas is in object edit mode and the menus are locked.
    void SelectNewObject(std::unique_ptr<RPageObject> object, const tString& fileName = {});
    // The file name that a refusal to place the object will quote.
    void RememberImportName(const tString& fileName);
    // Ends that mode; does nothing outside it.
    void FinishFramedObject(bool discard);
    bool IsInObjectEditMode() const override { return mFramedObject != nullptr; }
    bool IsEditFrameOpen() const;
    // Answers whether there was an object that the delete keys remove.
    bool DeleteSelectedObject();
    void NotifyObjectRemoved(RPageObject& object);

    // Picture files. RCanvasPictures.cpp. Failures have been reported.
    // False when the file gave no picture (the child has been told why).
    bool PlacePictureFile(const tFilePath& path, PictureLayout layout);
    // Makes it the page's background and, with `toLibrary`, one of the user's own, named by the caption that the
    // photo panel's options give or else by the file.
    void AddPictureToLibrary(const tFilePath& path, bool toLibrary, PictureLayout layout,
                             const platform::Value* options = nullptr);

    // RCanvasClipboard.cpp.
    void Copy() override;
    void Cut() override;
    bool CanPaste() override;
    // Whether nothing has been copied in another program since the last copy in this one.
    static bool HasOwnClip();
    void Paste() override;
    // The middle of the canvas after a reset, and from then on a little further each time.
    Point NextPastePosition(Size size) override;
    void ResetPastePosition() override { mPastePosition.reset(); }

    // RCanvasMedia.cpp.
    // For kStopMedia, kPlaySelected and kPlayAll.
    void ControlPageMedia(CanvasMessage message);
    void PlayPageSounds();
    void StopPageSounds();
    // Gives the pointer to the buttons of the page's playing animations, the front one first. True when one takes it.
    bool TrackMediaPointer(InputEvent::Kind event, Point where);
    // Reads the page's texts, if the user's settings allow it. Unless `quiet`, their end also ends the playing.
    void ReadAloud(bool quiet);
    void StopReadAloud();
    // An animation, a movie or a sound of the page is playing, or its texts are being read.
    bool IsMediaPlaying() const;
    void SpeakTextObject(const RPageObject& text);

    void HandleMessage(const zfMessage& message, MessageWord extra) override;
    bool MouseDown(const MousePress& press) override;
    bool MouseUp(Point point) override;
    bool MouseMoved(Point point) override;
    bool KeyDown(const zfxKeyStroke& key) override;

private:
    void CreateHotSpots();
    void SetCursor(int cursorID);
    void ShowObjectMode(bool editing);
    void StartNewPage(int number);
    void SaveAsTemplate();
    // RCanvasDialogs.cpp.
    void EditABCText();
    void ABCTextAnswered();
    void AskWhatToFlatten();
    void FlattenAnswered();
    void RunImportCommand(int command);
    // From the family's photo and music libraries, through the import panels.
    void ImportPhotoFromLibrary();
    void ImportSongFromLibrary();

    // Gives the page's picture the painting before a step that starts from it. False, having told the child, when the
    // painting cannot be had; the step is then not taken. RCanvasObjects.cpp.
    [[nodiscard]] bool RefreshPagePainting(RPageData& page);
    void SetObjectEditMode(bool on);
    bool PressWhilePlacing(const MousePress& press);
    void FramePicture(OwnedHandle image, const Rect& rect);
    void CommitPicture(const RMBitmapEditFrame& frame);
    void CommitObject(std::unique_ptr<RPageObject> object);
    void RemoveFromPage(RPageObject& object);
    void PastePiece(const BitmapClip& piece);
    void PasteObject(const RPageObject& original);
    void PasteDesktopPicture();
    bool HandleMediaMessage(CanvasMessage message);
    void Speak(std::string_view text, const SpeakOptions& options);

    Rect mRect;
    std::unique_ptr<RToolMgr> mToolManager;
    RHotSpotList* mHotSpots = nullptr;
    RHotSpotItem* mCanvasHotSpot = nullptr;
    RHotSpotItem* mObjectModeHotSpot = nullptr;  // The bin that covers the undo figure while an object is edited.

    std::unique_ptr<RPageObject> mFramedObject;
    std::string mLastImportName;
    std::unique_ptr<RGraphicClip> mGraphicClip;  // A pasted piece of a painting.
    std::optional<Point> mPastePosition;
    bool mMediaStarted = false;  // By the last kPlayAll: an animation, a movie or a sound.
    bool mSpeaking = false;
    bool mPageSoundsPlaying = false;
    std::unique_ptr<RABCTextDlg> mABCTextDialog;
    std::unique_ptr<RFlattenDlg> mFlattenDialog;
};

}  // namespace Tintora

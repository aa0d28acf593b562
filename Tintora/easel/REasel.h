// The painting screen. It owns the page being painted, the canvas, the pickers and the one open panel, and receives
// every command of the screen as a message.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Gravix/Sources/OS/files/tFilePath.h"
#include "Gravix/resources/memory/memory.h"
#include "Tintora/Sources/Interface/panels/EaselMessage.h"
#include "Tintora/Sources/Interface/panels/PanelHost.h"
#include "Tintora/application/RInputObject.h"
#include "Tintora/application/RModule.h"
#include "Tintora/easel/PageObjectLimits.h"
#include "platform/graphics/Image.h"

namespace Tintora {

enum class ButtonMessage;
class RCanvas;
class RColorPicker;
class RDlgEnterName;
class RDlgWarnings;
class REasel;
class REraser;
class RHotSpotItem;
class RLibraryMgr;
class RPage;
class RPanel;
class RStarsDraw;
class RTexturePicker;
class RToolMgr;

// Null unless the easel is showing.
REasel* FindEasel();
RCanvas* FindEaselCanvas();

class REasel : public RModule, public RInputObject, public PanelHost {
public:
    enum class UndoState { kAllowed, kHeld, kRefused };
    // Of its content archive and its layout.
    static constexpr const char* kModuleName = "Easel";

    REasel();
    ~REasel() override;

    [[nodiscard]] Status Load() override;
    bool MouseDown(const MousePress& press) override;
    bool MouseUp(Point point) override;
    bool MouseMoved(Point point) override;
    // The playing ends by itself once nothing on the page plays any more.
    void Idle(std::uint32_t now) override;
    bool UpdateCommandStatus(int /*item*/) override { return !mWarningsDialog; }
    // REaselExport.cpp.
    bool Print() override;
    bool PageSetup() override;
    // Asks where the picture goes and as what, and exports it.
    void ExportPage();
    // For a movie editor, or for a portable player.
    void ExportPageAsMovie(bool forPlayer);

    // Null before Load.
    RCanvas* GetCanvas() const { return mCanvas.get(); }
    RToolMgr* GetToolManager() const override;
    PanelCanvas* GetPanelCanvas() const override;
    RLibraryMgr& GetLibraryManager() const override { return *mLibraryMgr; }
    RColorPicker* GetColorPicker() const override { return mColorPicker.get(); }
    // The paper that brushes paint on; 0 is smooth.
    int GetTextureIndex() const { return mTextureIndex; }
    bool IsTexturePickerOpen() const { return mTexturePicker != nullptr; }
    bool IsPlaying() const override { return mPlayMode; }
    bool ArePageSoundsPending() const { return mPageSoundsPending; }
    bool IsErasing() const { return mErasing; }

    bool IsUndoStateZero() const { return mUndoState == UndoState::kAllowed; }
    // Refusing reaches the undo manager only with `apply`; allowing always does.
    void SetUndoState(UndoState state, bool apply);
    void ReleaseHeldButton();
    // Stops whatever is playing. Nearly every command starts with it.
    void StopActivity() override;
    void ClosePickers();

    // Commands. REaselCommands.cpp and REaselLeaving.cpp.
    void HandleMessage(const zfMessage& message, MessageWord extra) override;
    void Tell(const zfMessage& message) override { Receive(message); }
    // Lets the open panel see the message first.
    void PassMessage(const zfMessage& message, CListener* next) override;
    bool Quit() override;

    // Panels. REaselPanels.cpp.
    RPanel* GetOpenPanel() const override { return mOpenPanel.get(); }
    template <typename Panel>
    Panel* GetOpenPanelAs() const {
        return dynamic_cast<Panel*>(GetOpenPanel());
    }
    EaselMessage GetCurrentPanelMessage() const override { return mCurrentPanelMessage; }
    // The open panel's list.
    RHotSpotList* GetHotSpotList() override;
    // Answers whether there were frames; only then need they be built again. The object that was framed is framed
    // again when they are, also after a save that gave the page new objects read from its file.
    bool DropPanelFrames();
    void RebuildPanelFrames();

    // Pages. REaselOpening.cpp and REaselSaving.cpp. Failures have been reported to the user.
    // Makes the page the current one in place of the last, and shows it.
    void AdoptPage(std::unique_ptr<RPage> page);
    bool OpenDocument(const tFilePath& path) override;
    // True when the operation that asked is to be cancelled.
    bool AskSaveChanges(RPage* page);
    // These two answer whether the page was written. Both save through SaveAndRetry.
    bool SaveCurrentPage(bool forceDialog);
    bool SavePage(RPage& page, bool forceDialog);
    // Hands the page the painting that the easel holds and writes it. Reports nothing; with `checkOutside`, a file that
    // someone else has changed throws RPage::PageModifiedOutside.
    [[nodiscard]] Status WritePage(RPage& page, const tFilePath& path, bool checkOutside);
    // The painting under the page's objects, as the page takes it (PageScreen::CapturePainting); null on failure.
    OwnedHandle CapturePainting() const;
    // Whether the page takes one more object of the type; if not, says so.
    bool CheckObjectLimit(FourCC type) const override;

private:
    enum class PlayButtons { kUnusable, kPlay, kStop };

    void LoadControls();
    void CreateCanvas();
    void CreateColorPicker();
    void LoadPageObjectLimits();
    void SetColorsEnabled(bool enabled);
    void ShowTexturePicker();
    void FreeTexturePicker();
    void SetTextureIndex(int index);
    void SetPlayButtons(PlayButtons mode);
    void TellButton(int id, ButtonMessage message);
    void EnableButton(int id, bool enable);

    // A command that would lose a recording not yet kept waits in the sound panel, which asks about it first.
    bool DeferToSoundPanel(const zfMessage& message);
    bool HandleScreenMessage(const zfMessage& message, MessageWord extra);
    bool HandleFileMessage(const zfMessage& message, MessageWord extra);
    bool HandlePickerMessage(const zfMessage& message, MessageWord extra);
    void ForwardMessage(const zfMessage& message, MessageWord extra);
    void ForwardToCanvas(const zfMessage& message, MessageWord extra);
    void PressUndoFigure();
    void StartPlaying();
    void StopPlaying();
    void PlayPageSounds();
    void CountPlayableObjects();
    void EraseAll(const zfMessage& message);
    void EndErasing(const zfMessage& message);
    void BeginExtendedHelp();
    void EndExtendedHelp();
    void ChangeSmallKidsMode();
    void PrintPage(bool thenQuit);

    void ChoosePanel(EaselMessage message);
    void SwitchPanel(EaselMessage message);
    void OpenPanel(EaselMessage message);
    void ShowPanelButton();
    void TellPanel(const zfMessage& message, MessageWord extra = {});
    void AttachPanelToColorPicker(Point where);
    void DetachPanelFromColorPicker();
    void SuspendPanel(bool suspend);

    bool IsPageModified() const;
    bool IsAsking() const;
    void SettleTool();
    void AskToSave(MessageCode followUp, bool canCancel = true);
    void HandleSaveReply(EaselMessage reply);
    void FollowUp(EaselMessage reply);
    void RequestQuit(bool unconditional);
    void QuitNow();
    void RequestPicker();
    void RequestLogOut();
    void FinishLogOut(bool userChanged);
    void RequestNewPage();
    void RequestOpen(EaselMessage kind);

    void ClosePage();
    void ChooseDocument(bool isTemplate);
    bool RunOpenDialog(bool isTemplate);
    [[nodiscard]] Status LoadPage(const tFilePath& path);
    bool OpenInPicker(const tFilePath& path);
    static bool IsInTemplateFolder(const tFilePath& path);

    void AskForName();
    static bool NameExists(const std::string& name);
    void HandleNameReply();
    void RecoverFromFailedNamedSave(Status status, const std::string& fileName);

    std::unique_ptr<RStarsDraw> mStars;
    std::unique_ptr<RPage> mPage;
    struct ObjectKey {
        FourCC type;
        int id;
    };
    std::optional<ObjectKey> mFramedBeforeDrop;
    std::unique_ptr<RCanvas> mCanvas;
    std::unique_ptr<RColorPicker> mColorPicker;
    std::unique_ptr<RTexturePicker> mTexturePicker;
    std::unique_ptr<RLibraryMgr> mLibraryMgr;
    std::unique_ptr<RPanel> mOpenPanel;
    std::unique_ptr<REraser> mWholePictureEraser;  // While the Wash button is at work.
    int mWashBubblesID = 0;
    EaselMessage mCurrentPanelMessage{};
    // Each from its opening until its reply has been handled.
    std::unique_ptr<RDlgWarnings> mWarningsDialog;
    std::unique_ptr<RDlgEnterName> mNameDialog;

    RHotSpotItem* mColorHotSpot = nullptr;
    bool mColorHotSpotEnabled = true;
    int mTextureIndex = 0;
    platform::Image mTextureSwatch;
    int mUndoFigureID = 0;
    UndoState mUndoState = UndoState::kRefused;

    int mPlayableCount = 0;
    // While either is set, the easel is in the input list to see the next click.
    bool mPlayMode = false;
    bool mPageSoundsPending = false;
    bool mErasing = false;
    // Cleared by "Don't Save" until what it was said for is done, so that the question does not come twice.
    bool mSaveBeforeQuit = true;
    PageObjectLimits mObjectLimits;
};

}  // namespace Tintora

// The screen on which the child puts a slide show together: a tray of their projects along the bottom and a grid of
// slots for the open project's slides, each with its picture, its transition and its timing. From here a project is
// made, opened, saved and played, and the easel is one click away. The application owns the one current module.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gravix/Sources/OS/files/tFilePath.h"
#include "Tintora/application/RInputObject.h"
#include "Tintora/application/RModule.h"
#include "Tintora/application/locator/ContentArchives.h"
#include "Tintora/application/messaging/RandomPeriodicTimer.h"
#include "Tintora/document/clipboard/ClipNode.h"
#include "Tintora/document/projects/PortfolioEntry.h"
#include "Tintora/picker/PickerCommand.h"
#include "Tintora/picker/PickerMessage.h"

namespace Tintora {

class RBBitmapScroller;
class RBMOBitmapScroller;
class RDlgBase;
class RDlgTiming;
class RDocument;
class RDrawnSprite;
class RHotSpotItem;
class RPage;
class RStarsDraw;
class RTransDialogue;
class UndoPicker;
struct StripDrop;

// Null unless the picker is showing.
class RPicker* FindPicker();

class RPicker : public RModule, public RInputObject, public ClipNode {
public:
    // Answers of AskToSaveProject and SaveProjectFile, beside the error codes of a save.
    static constexpr Status kGoOn = 0;
    static constexpr Status kCancelled = 1;

    RPicker();
    ~RPicker() override;

    [[nodiscard]] Status Load() override;
    void HandleMessage(const zfMessage& message, MessageWord extra) override;
    bool Quit() override;
    bool OpenDocument(const tFilePath& path) override;
    bool Print() override;
    bool PageSetup() override;

    // The Edit menu.
    void Cut() override;
    void Copy() override;
    void Paste() override;
    bool CanPaste() override { return mSlideClip != nullptr; }

    RBMOBitmapScroller* GetSlideStrip() const { return mSlideStrip.get(); }
    RBBitmapScroller* GetTray() const { return mTray.get(); }
    RDlgBase* GetOpenDialog() const { return mOpenDialog.get(); }
    const PickerCommand* GetSlideClip() const { return mSlideClip.get(); }
    int GetSlotCount() const { return mSlotCount; }
    int GetSelectedSlot() const;
    const std::string& GetProjectName() const { return mProjectName; }
    const std::string& GetSlideName() const { return mSlideName; }

    // Project save prompts. RPickerSaving.cpp. The picker may be null, as for the slide show. Both answer kGoOn,
    // kCancelled or an error that has been shown.
    [[nodiscard]] static Status AskToSaveProject(RPicker* picker, RDocument* project);
    [[nodiscard]] Status AskToSaveProjectWithPicker(RDocument* project) { return AskToSaveProject(this, project); }
    [[nodiscard]] static Status SaveProjectFile(RPicker* picker, RDocument& project, bool forceDialog,
                                                bool* savedElsewhere = nullptr);
    [[nodiscard]] Status SaveProject(RDocument& project, bool refreshPicker, bool forceDialog);

    // Slots. RPickerStrip.cpp.
    RPage* RefreshSlot(int slot);
    void RebuildSlideStrip(int firstSlot, int selectedSlot);

    // Undo. RPickerCommands.cpp.
    void UndoCommand(PickerCommand* command);
    void RedoCommand(PickerCommand* command);

private:
    void CreateHotSpotsAndButtons();
    void CreateNameLabels();
    void DrawNameLabel(const Rect& rect);
    void DrawNameLabelInPickerFont(const Rect& rect);
    void RefreshProjectNameLabel();
    void RefreshSlideNameLabel();
    void EnableProjectMenuItems(bool enable);
    void EnableMenuItem215(bool enable);
    void EnableSlideMenuItems(bool enable);
    // The keys that leave or change the project, and the undo figure. Their look stays as it is.
    void EnableControls(bool on);
    void EnableStripsAndControls(bool on, bool tray);
    void PlayOnDecoration(int which, bool fromTimer);
    void PressUndoFigure();
    void ShowHelp();
    void EndHelp();
    void Play();
    void LeaveForEasel();
    // Without `ask`, the child has already been asked about saving the project.
    bool LeaveProject(bool toEasel, bool ask = true);
    bool OpenInEasel(const tFilePath& path);
    void RememberProjectPath();
    void StorePickerPosition(RDocument& project) const;
    Rect GetTrashRect() const;
    PortfolioEntry* FindListedEntry(const PortfolioEntry& entry) const;
    void ToggleDetails();
    static void SetLooping(bool loop);
    static int GetRandomDecoration();
    void SwitchUser();
    // Closes the project once the login dialog has let a new user in.
    void LoginAnswered(int value);
    void CloseProjectForUserSwitch();
    // Commands that the picker makes itself come back to it through the queue.
    void PostCommand(std::unique_ptr<PickerCommand> command);
    std::unique_ptr<PickerCommand> TakePosted(MessageWord word);

    // Projects. RPickerProjects.cpp.
    void RebuildTray(bool openLast, bool reload);
    void OpenProjectEntry(PortfolioEntry entry, bool selectInTray, bool keepPositions);
    bool LocateMissingProject(PortfolioEntry& entry);
    // Without `askToSave` when the child has just been asked.
    void OpenTrayEntry(const PortfolioEntry& entry, bool askToSave = true);
    void NewProject(bool askToSave);
    void CreateProject(const std::string& name);
    bool CreateProjectFile(const std::string& name);
    void SetCurrentProjectPath(const tFilePath& path);
    bool IsCurrentProjectEntry(const PortfolioEntry& entry) const;
    void ReloadProject();
    [[nodiscard]] Status SaveCurrentProject(bool forceDialog);
    void OpenProjectCommand();
    // As a movie, pictures, a player or a copy to take away, chosen in the export dialog.
    void ExportProject();
    // For a movie editor, or for a portable player.
    void ExportProjectAsMovie(bool forPlayer);
    void ShowProjectInTray(const tFilePath& path);

    // Slots. RPickerStrip.cpp.
    Bytes GetSlideThumbnail(RPage& page) const;
    // The pictures that many slots show alike are read once and shared by the slots: that of an empty slot, and
    // those of the transitions.
    std::shared_ptr<const Bytes> GetTransitionPicture(const RPage& page, int slot);
    std::string MakeTimingCaption(const RPage& page) const;
    std::shared_ptr<const Bytes> LoadTransitionPicture(int slot);
    std::shared_ptr<const Bytes> GetPlaceholderThumbnail();
    std::shared_ptr<const Bytes> SharedResourcePicture(int id);
    std::string MakePlaceholderCaption() const;
    void ShowEmptySlot(int slot);
    void SyncStripOrder();
    void ShowSlideName(const RPage* page);

    // Slide commands. RPickerCommands.cpp.
    void MakeSlideCommand(PickerCommand::Operation operation);
    void PasteSlide();
    void TakeDrop(const StripDrop& drop, const void* strip);
    void ExecuteCommand(std::unique_ptr<PickerCommand> command);
    void RemoveSlide(PickerCommand& command);
    void PasteInto(PickerCommand& command);
    void MoveOrCopy(PickerCommand& command);
    void CloseGaps();
    void DropPendingCommand();
    void RevealSlot(int slot);
    void PlayTrashAnimation(int sequence);
    void ConfirmTrayRemoval(PickerCommand& command);
    void TrayRemovalConfirmed(const RDlgBase& dialog);
    void AddPictureSlide();
    void ImportSlide(int kind);

    // Slide dialogs. RPickerDialogs.cpp.
    int SlotOrSelected(int slot) const;
    void OpenTransitionDialog(int slot);
    void OpenTimingDialog(int slot);
    void OpenToggleDialog(int slot);
    void OpenBackgroundColorDialog();
    void ShowWarning(int warning);
    // The dialog lies over the picker, whose keys and strips rest until it ends.
    void KeepDialog(std::unique_ptr<RDlgBase> dialog);
    void SlideDialogEnded(RDlgBase* dialog);
    // Both act only on a dialog that ended with OK.
    void TransitionDialogDone(const RTransDialogue& dialog);
    void TimingDialogDone(const RDlgTiming& dialog);
    void CloseDialog();

    ContentArchive mTransitionsArchive{"Transitions"};
    ContentArchive mEaselArchive{"Easel"};
    std::unique_ptr<RStarsDraw> mStars;
    std::unique_ptr<RBBitmapScroller> mTray;
    std::unique_ptr<RBMOBitmapScroller> mSlideStrip;
    std::unique_ptr<UndoPicker> mUndoTarget;
    std::unique_ptr<RDlgBase> mOpenDialog;
    std::unique_ptr<PickerCommand> mSlideClip;
    std::unique_ptr<PickerCommand> mTrayCommand;
    std::vector<std::unique_ptr<PickerCommand>> mPosted;
    std::shared_ptr<const Bytes> mPlaceholderThumbnail;
    std::map<int, std::shared_ptr<const Bytes>> mResourcePictures;
    std::unique_ptr<RDrawnSprite> mProjectNameLabel;
    std::unique_ptr<RDrawnSprite> mSlideNameLabel;
    RandomPeriodicTimer mStarTimer{this, PickerMessage::kStarTimer};
    std::optional<PortfolioEntry> mCurrentEntry;
    tFilePath mCurrentProjectPath;
    std::string mProjectName;
    std::string mSlideName;
    std::string mEmptySlideText;
    std::string mLoadingText;
    int mSlotCount = 0;
    int mTopLeftSlot = 0;
    int mSelectedSlot = 0;
    // The undo figure's hot spot, which lasts as long as the module's list.
    RHotSpotItem* mUndoHotSpot = nullptr;
    int mUndoSprite = 0;
    int mTrashSprite = 0;
    int mDecorations[3] = {};
    bool mStripInactive = false;
    // Cleared while a project chosen in the open dialog is opened, since the child was asked already.
    bool mAskBeforeOpen = true;
    // Whether the details were hidden when the picker last made way for the slide show.
    static inline bool sStripInactive = false;
};

}  // namespace Tintora

// The base of the panels in the tray below the canvas. The easel holds one at a time: it makes it, adds its listeners,
// loads it, and deletes it when another is chosen. A panel's buttons report to the panel, which tells its listeners.
#pragma once

#include <memory>
#include <string>

#include "Tintora/Sources/Interface/widgets/RButtonSet.h"
#include "Tintora/application/RInputObject.h"
#include "Tintora/application/messaging/CListener.h"
#include "Tintora/application/messaging/RSender.h"

namespace Tintora {

class ContentArchive;
class RFrameMaker;
class RHotSpotList;

class RPanel : public RSender, public CListener, public RInputObject {
public:
    // Still objects in the back layer.
    static constexpr std::uint32_t kSpriteFlags = 0xC08000;
    static constexpr Status kNoButtons = 1;

    // `owner` is the easel, or for a sub-panel its parent. Load opens the archive, if one is named.
    RPanel(CListener* owner, FourCC senderKind, std::string archiveName = {});
    ~RPanel() override;

    // An override calls this first, then loads its buttons, and last restores its settings.
    [[nodiscard]] virtual Status Load();
    // An inactive panel ignores the mouse.
    virtual void SetActive(bool active);
    virtual bool IsActive() const { return mActive; }

    // The frames around the page's objects. DropFrames answers whether there were any; EndEditing comes before it.
    virtual void RebuildFrames();
    virtual bool DropFrames();
    virtual void EndEditing() {}

    virtual RPanel* GetSubPanel() const { return nullptr; }
    virtual void ReloadContent() {}
    virtual void ReleaseContent() {}
    virtual void UpdateButtonStates() {}

    // Null before Load.
    RHotSpotList* GetHotSpotList() const { return mHotSpots.get(); }
    // While the object that the panel works on is held, dragged or plays, nothing else is to speak up.
    virtual bool IsOperationInProgress() const;
    RFrameMaker* GetFrameMaker() const { return mFrameMaker.get(); }
    // Among the default buttons; -1 when there is none.
    virtual int FindButtonIndex(int bitmapID) const;

protected:
    [[nodiscard]] virtual Status LoadDefaultButtons(int resourceID) { return LoadButtons(resourceID, mButtons); }
    // A failure leaves `buttons` as it was.
    [[nodiscard]] virtual Status LoadButtons(int resourceID, RButtonSet& buttons);
    // Shows a button as the chosen one of its family, without its message. Does nothing for a missing button.
    static void SelectButton(const RButtonSet& buttons, int index);
    // Gives them one help text; each keeps its own hint.
    static void SetButtonHelp(const RButtonSet& buttons, int helpNumber);

    // See RPanelPrefs. A panel saves at the start of its destructor.
    virtual void RestoreSettings() {}
    virtual void SaveSettings() {}

    CListener* mOwner = nullptr;
    // In this order, so that the buttons go before their hot spots, and both before the archive.
    std::unique_ptr<ContentArchive> mArchive;
    std::unique_ptr<RHotSpotList> mHotSpots;
    std::unique_ptr<RFrameMaker> mFrameMaker;
    RButtonSet mButtons;
    int mDisplayObjectID = 0;

private:
    std::string mArchiveName;
    bool mActive = true;
};

}  // namespace Tintora

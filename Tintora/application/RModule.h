#pragma once

#include <memory>
#include <string>

#include "Tintora/Sources/Interface/widgets/RButtonSet.h"
#include "Tintora/application/messaging/CListener.h"
#include "Tintora/application/messaging/RSender.h"

class tFilePath;

namespace Tintora {

class ContentArchive;
class RHotSpotList;

// The base of the program's screens: splash, easel, picker and slide show. The application owns exactly one at a time.
// A module's name is that of its content archive and of its layout section.
class RModule : public CListener, public RSender {
public:
    explicit RModule(std::string name);
    ~RModule() override;

    const std::string& GetName() const { return mName; }

    // Opens the archive and makes the hot-spot list. A failure has shown its alert.
    [[nodiscard]] virtual Status Load();
    virtual RHotSpotList* GetHotSpotList() { return mHotSpots.get(); }
    // The archive that the module's resources come from; null before Load.
    const ContentArchive* GetResourceSource() const { return mArchive.get(); }

    // Whether the program may quit now.
    virtual bool Quit() { return true; }
    // These answer whether they did it.
    virtual bool OpenDocument(const tFilePath&) { return false; }
    virtual bool Print() { return false; }
    virtual bool PageSetup() { return false; }
    // Whether the module takes that menu command now.
    virtual bool UpdateCommandStatus(int /*item*/) { return true; }

    void LoadButtons(int resourceId);
    // The index in mButtons, or -1.
    int FindButton(int id) const { return mButtons.FindIndex(id); }
    // Null when there is no such button.
    RButton* GetButton(int id) const { return mButtons.Find(id); }
    // Makes the 'tBMP' picture mBackgroundId the backdrop, with the night sky around it.
    void DrawBackground();

protected:
    int mBackgroundId = 0;
    // In this order, so that the buttons go before their hot spots, and both before the archive.
    std::unique_ptr<ContentArchive> mArchive;
    std::unique_ptr<RHotSpotList> mHotSpots;
    RButtonSet mButtons;

private:
    std::string mName;
};

}  // namespace Tintora

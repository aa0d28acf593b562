#pragma once

#include <memory>
#include <string>

#include "Tintora/Sources/Interface/widgets/RButtonSet.h"
#include "Tintora/Sources/Utility/ServiceHolder.h"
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

// The screen that shows, which the application makes and gives to the one holder that it keeps; null while there is
// none, and while there is no application.
using ModuleHolder = ServiceHolder<RModule>;
RModule* FindCurrentModule();
// Null when the current module is another.
template <typename Module>
Module* FindCurrentModuleAs() {
    return dynamic_cast<Module*>(FindCurrentModule());
}

// The documents that the program was asked to open, as the screens hand them on to each other. The application is the
// one object of this class, and opens each on the screen that it belongs to, as soon as it can.
class DocumentRequests {
public:
    DocumentRequests(const DocumentRequests&) = delete;
    DocumentRequests& operator=(const DocumentRequests&) = delete;

    // Null while there is no application.
    static DocumentRequests* Find();

    // Next, once the picker, or the easel, has taken the place of the screen that asks. A print that the request being
    // handled asks for goes with it.
    virtual void RequestDocumentInPicker(const std::string& path) = 0;
    virtual void RequestDocumentInEasel(const std::string& path) = 0;
    // Whether the current screen is opening one now; a screen that has taken it on says it is done.
    virtual bool IsHandlingDocumentRequest() const = 0;
    virtual void ClearDocumentRequest() = 0;

protected:
    DocumentRequests();
    virtual ~DocumentRequests();
};

}  // namespace Tintora

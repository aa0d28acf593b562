#include "Tintora/application/DocumentHosts.h"

#include "Gravix/Sources/ZFX/zfxApplication.h"
#include "Tintora/Sources/Interface/panels/libraries/RBackgroundPanel.h"
#include "Tintora/Sources/Interface/panels/sounds/RAudioPanel.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/RModule.h"
#include "Tintora/application/portfolio/RPortfolio.h"
#include "Tintora/document/libraries/RLibrary.h"
#include "Tintora/document/libraries/RLibraryMgr.h"
#include "Tintora/document/objects/ImportFile.h"
#include "Tintora/document/objects/MediaImport.h"
#include "Tintora/document/objects/PageObjectTypes.h"
#include "Tintora/easel/RCanvas.h"
#include "Tintora/easel/REasel.h"
#include "Tintora/export/movies/MovieProgress.h"

namespace Tintora {
namespace {

// Gives the document model the portfolio, and what it shows through the screens above it: which screen shows and the
// easel's page, panel and frames; the easel's canvas and panels for an import, the progress dialog of a long import,
// and the easel's offer to save before the program ends. The portfolio is given the easel's way of ending when the
// child gives up on the content disc.
void InstallDocumentHosts() {
    UserPortfolio::Install([]() -> UserPortfolio* { return FindPortfolio(); });
    SetContentDiscRefusal([] {
        if (REasel* const easel = FindEasel())
            easel->Receive({EaselMessage::kQuit});
        else
            zfxApplication::requestQuit();
    });
    InstallPageScreenHost();

    ImportScreen& screen = GetImportScreen();
    screen.showsPage = [](const RPage* page) { return FindEasel() && (!page || page == App().GetCurrentPage()); };
    screen.placePicture = [](const tFilePath& path, PictureLayout placement) {
        return FindEaselCanvas()->PlacePictureFile(path, placement);
    };
    screen.placeObject = [](const RPageObject& object, const tFilePath& path) {
        return FindEaselCanvas()->InsertObject(object, {}, &path);
    };
    screen.showLibrary = [](FourCC objectType, const tFilePath& library) {
        const REasel* easel = FindEasel();
        RLibPanel* panel = nullptr;
        if (easel && objectType == kBitmapObject) panel = easel->GetOpenPanelAs<RBackgroundPanel>();
        if (easel && objectType == kSoundObject) panel = easel->GetOpenPanelAs<RAudioPanel>();
        if (panel) panel->SelectLibraryByName(library.getFileName());
    };

    SetLibraryChangedPoster([](const tFilePath* path) {
        if (RModule* module = FindApp() ? App().GetCurrentModule() : nullptr)
            module->SendTo(&App(), AppMessage::kLibraryChanged, path);
    });
    SetQuitOffer([] {
        REasel* easel = FindEasel();
        return easel && easel->AskSaveChanges(App().GetCurrentPage());
    });

    SetImportProgress([](const tString& message, const ImportStep& step) {
        MovieProgress progress(message);
        return step([&](double done) { return progress.Update(done); });
    });
}

// As the program loads, so that an application that has not been started, as in a test of the document model, finds
// them too.
[[maybe_unused]] const bool kInstalled = (InstallDocumentHosts(), true);

}  // namespace
}  // namespace Tintora

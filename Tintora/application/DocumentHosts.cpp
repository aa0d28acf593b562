#include "Tintora/application/DocumentHosts.h"

#include "Tintora/Sources/Interface/panels/libraries/RBackgroundPanel.h"
#include "Tintora/Sources/Interface/panels/sounds/RAudioPanel.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/document/libraries/RLibraryMgr.h"
#include "Tintora/document/objects/ImportFile.h"
#include "Tintora/document/objects/MediaImport.h"
#include "Tintora/document/objects/PageObjectTypes.h"
#include "Tintora/easel/RCanvas.h"
#include "Tintora/easel/REasel.h"
#include "Tintora/export/movies/MovieProgress.h"

namespace Tintora {

void InstallDocumentHosts() {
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

    SetQuitOffer([] {
        REasel* easel = FindEasel();
        return easel && easel->AskSaveChanges(App().GetCurrentPage());
    });

    SetImportProgress([](const tString& message, const ImportStep& step) {
        MovieProgress progress(message);
        return step([&](double done) { return progress.Update(done); });
    });
}

}  // namespace Tintora

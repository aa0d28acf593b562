/*
 * Loads what a screen needs, paints its backdrop, and holds the pointer through which screens
 * reach the document requests. Load has to succeed before LoadButtons, which dereferences the
 * hot-spot list made there. The requests pointer follows the lifetime of the DocumentRequests
 * object.
 */
#include "Tintora/application/RModule.h"

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Interface/widgets/RHotSpotList.h"
#include "Tintora/Sources/Utility/ResourceLoading.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/application/locator/ContentArchives.h"
#include "content/ids/General.h"

namespace Tintora {
namespace {

DocumentRequests* sDocumentRequests = nullptr;

}  // namespace

RModule::RModule(std::string name) : RSender("EASL"_cc), mName(std::move(name)) {}

RModule::~RModule() = default;

Status RModule::Load() {
    constexpr Status kNoArchive = 1;
    mArchive = std::make_unique<ContentArchive>(mName);
    // On failure mArchive still holds the archive that did not open, while mHotSpots stays null.
    if (!mArchive->IsOpen()) {
        ShowStandardAlert(StandardAlert::kResourceNotFound);
        return kNoArchive;
    }
    mHotSpots = std::make_unique<RHotSpotList>(this);
    return kNoError;
}

void RModule::LoadButtons(int resourceId) {
    mButtons = LoadButtonsFromGVX(this, *mHotSpots, resourceId);
}

void RModule::DrawBackground() {
    // The composed screen, which the driver draws into.
    const dcPortScope screen(gDriver ? gDriver->screenPort : kNoPort);
    if (const std::optional<Bytes> ahead = TakeBitmapAhead(mName, mBackgroundId))
        vdDrawBackdrop(*ahead, ids::General::kNightSky);
    else
        vdDrawBackdrop(mBackgroundId, ids::General::kNightSky);
    vdInvalScreen();
}

RModule* FindCurrentModule() {
    return ModuleHolder::FindMade();
}

DocumentRequests::DocumentRequests() {
    // Set while the derived object is still being built, so its virtual functions are not ready
    // for whoever calls Find this early.
    sDocumentRequests = this;
}

DocumentRequests::~DocumentRequests() {
    // Cleared without a comparison, which relies on there being one such object at a time.
    sDocumentRequests = nullptr;
}

DocumentRequests* DocumentRequests::Find() {
    return sDocumentRequests;
}

}  // namespace Tintora

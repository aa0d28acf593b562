/*
 * Draws the page into a port and supplies pictures of it. Painting changes come from the screen
 * into the page bitmap, and Draw puts that bitmap down first and the live objects over it. A
 * composite comes from the file if its size suits, or else is drawn in a port of its own and kept
 * in mComposite.
 */
#include "Tintora/document/pages/RPageData.h"

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/vDriver/images/ImageBlocks.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/application/settings/GlobalUserSettings.h"
#include "Tintora/document/files/FileErrors.h"
#include "Tintora/document/pages/PageScreen.h"

namespace Tintora {
namespace {

bool MayPlayPageSounds() {
    const GlobalUserSettings* settings = FindGlobalUserSettings();
    if (!settings) return false;
    return PageScreen::IsPickerShowing() ? PlaysInSlideShow(settings->attachedSounds)
                                         : PlaysInEasel(settings->attachedSounds);
}

}  // namespace

// Looks at the page's own flag, not IsModified(), so changes confined to objects do not cause a
// capture. Capturing comes first, so a failure adds no empty bitmap.
Status RPageData::UpdateBitmapFromCanvas(bool force) {
    if (!mModified && !force) return kFailed;
    OwnedHandle picture = PageScreen::CapturePainting();
    if (!picture) return kPictureCaptureFailed;
    EnsurePageBitmap().SetMedia(std::move(picture));
    return kNoError;
}

Status RPageData::RefreshPainting() {
    const Status status = UpdateBitmapFromCanvas(false);
    return status == kFailed ? kNoError : status;
}

Status RPageData::Draw(dcPortID port, bool onScreen, bool playSounds) {
    const dcPortScope scope(port);
    RPageObject* bitmap = GetPageBitmap();
    if (bitmap) LoadObjectData(*bitmap, false);
    PageScreen::DrawPainting(bitmap ? bitmap->GetData() : nullptr, port);
    if (onScreen) vdInvalRect(PageScreen::CanvasRect());

    for (RPageObject* object : GetLiveObjects()) {
        if (object->GetType() == kBitmapObject) continue;
        LoadObjectData(*object, onScreen);
        if (onScreen)
            vdInvalRect(object->GetRect());
        else if (!object->Draw(object->GetRect(), port) && object->GetType() == kTextObject)
            return kFailed;
        if (playSounds) object->RestartSound(MayPlayPageSounds());
    }
    return kNoError;
}

Status RPageData::GetCompositeImage(OwnedHandle& image, bool fresh) {
    if (!fresh || !mComposite) {
        const ScopeExit closeAgain([this, wasOpen = mFile.IsOpen()] {
            if (!wasOpen) (void)Close();
        });
        if (!mOpen) {
            if (const Status status = Load()) return status;
        }
        if (const Status status = mFile.ReadResource(kCompositeImageId, kBitmapObject, image)) return status;
        // A stored 640 by 480 picture serves a canvas of that size; for one of 800 by 600 it is
        // dropped and the page drawn anew.
        if (!fresh || PageScreen::GetImageSize(image.get()) == PageScreen::CanvasRect().GetSize()) return kNoError;
        image.reset();
        if (const Status status = DrawComposite()) return status;
    }
    image = memMakeHandle(memBytes(mComposite));
    return kNoError;
}

Status RPageData::DrawComposite() {
    // Objects that were there before are someone's, perhaps with unsaved changes, and must stay.
    const bool borrowObjects = !mObjectListBuilt;
    if (borrowObjects) {
        if (const Status status = LoadAll()) return status;
    }
    const Rect canvas = PageScreen::CanvasRect();
    // Sized by the right and bottom edges, so the canvas keeps its coordinates: one from x 10 to
    // 650 needs a width of 650, not 640.
    const dcOwnedPort port(Size{canvas.right, canvas.bottom});
    const Status drawn = Draw(port.id());
    // Before the status check, so that borrowed objects also go when drawing failed.
    if (borrowObjects) ReleaseObjects();
    if (drawn != kNoError) return drawn;
    mComposite = PageScreen::CaptureExactly(port.id(), canvas);
    return mComposite ? kNoError : kFailed;
}

}  // namespace Tintora

/*
 * Keeps a picture in memory for a page object, loads and drops it, and can replace it by the
 * painting on the screen.
 */
#include "Tintora/document/objects/RBitMapPageObject.h"

#include <utility>

#include "Tintora/Sources/vDriver/images/ImageBlocks.h"
#include "Tintora/document/pages/PageScreen.h"

namespace Tintora {

OwnedHandle RBitMapPageObject::SetMedia(OwnedHandle picture) {
    // Tested before the picture is moved away. Removing a picture counts as a change; null over
    // null does not.
    if (picture || mData) SetModified(true);
    return RPageObject::SetMedia(std::move(picture));
}

void RBitMapPageObject::LoadData(bool /*onScreen*/) {
    mLoaded = ReadData();
}

bool RBitMapPageObject::IsDataDamaged() const {
    const OwnedHandle data = CopyData();
    return IsImageDamaged(memBytes(data));
}

void RBitMapPageObject::UnloadData() {
    mData.reset();
    mLoaded = false;
}

bool RBitMapPageObject::CaptureFromCanvas() {
    // With no picture in memory there is nothing to replace, which counts as success.
    if (!mData) return true;
    OwnedHandle picture = PageScreen::CapturePainting();
    if (!picture) return false;
    mData = std::move(picture);
    return true;
}

}  // namespace Tintora

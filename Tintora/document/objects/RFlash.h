// What concerns more than one Flash page object: reading one from a file, and the undo of the last flip.
#pragma once

#include <memory>

class tFilePath;

namespace Tintora {

class RPageObject;
class RPageObjectOwner;
class RVectorGraphicPageObject;

namespace RFlash {

// A new object at its own size in the canvas's top left corner, not yet in a page. Null for a file that cannot be read
// or is no Flash movie; the caller tells the user.
std::unique_ptr<RPageObject> LoadFlashFile(const tFilePath& file, RPageObjectOwner* owner, bool onScreen = true);

// Turns the object over, undoably. `flips` are those of PlaySettings.
void Flip(RVectorGraphicPageObject& object, unsigned flips);
// For an object that is about to be destroyed.
void ForgetObject(const RVectorGraphicPageObject& object);

}  // namespace RFlash
}  // namespace Tintora

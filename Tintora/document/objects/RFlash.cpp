#include "Tintora/document/objects/RFlash.h"

#include <utility>

#include "Gravix/Sources/OS/files/fileAPI.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/document/objects/RVectorGraphicPageObject.h"
#include "platform/base/Immortal.h"

namespace Tintora::RFlash {
namespace {

constexpr FourCC kFlipAction = "fRot"_cc;

void Toggle(RVectorGraphicPageObject& object, unsigned flips) {
    PlaySettings settings = object.GetPlaySettings();
    settings.flips ^= flips;
    object.SetPlaySettings(settings);
    object.SetModified(true);
}

// A flip is its own opposite, so one message undoes and redoes it.
struct UndoFlash final : CListener {
    void HandleMessage(const zfMessage& /*message*/, MessageWord /*extra*/) override {
        if (object) Toggle(*object, flips);
    }

    RVectorGraphicPageObject* object = nullptr;
    unsigned flips = 0;
};

}  // namespace

std::unique_ptr<RPageObject> LoadFlashFile(const tFilePath& file, RPageObjectOwner* owner, bool onScreen) {
    Bytes data;
    if (fileReadAll(file, data) != kNoError || data.empty()) return nullptr;
    std::unique_ptr<RPageObject> object = RPageObject::Create(kAnyObjectId, kFlashObject, {}, 0, nullptr, owner);
    if (!object) return nullptr;
    object->SetData(data);
    object->LoadData(onScreen);
    return object->IsLoaded() ? std::move(object) : nullptr;
}

void Flip(RVectorGraphicPageObject& object, unsigned flips) {
    UndoManager& manager = App().GetUndoManager();
    manager.Clear();
    auto& undo = platform::Immortal<UndoFlash>();
    undo.object = &object;
    undo.flips = flips;
    manager.Register(&undo, kFlipAction);
    Toggle(object, flips);
}

void ForgetObject(const RVectorGraphicPageObject& object) {
    auto& undo = platform::Immortal<UndoFlash>();
    if (undo.object != &object) return;
    undo.object = nullptr;
    if (RApplication* app = FindApp()) app->GetUndoManager().ForgetTarget(&undo);
}

}  // namespace Tintora::RFlash

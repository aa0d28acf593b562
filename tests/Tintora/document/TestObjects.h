/*
 * Gives tests a page object that needs no real media, a helper that puts one on a page, and
 * another that reads its bytes back as text. The page passed to AddBox is both the object's owner
 * and the place it is inserted into.
 */
#pragma once

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/document/files/RGVXFile.h"
#include "Tintora/document/pages/RPageData.h"

namespace Tintora {

// The least that a kind of object must do: it shows as a black box and, as a sound, plays from its file.
class BoxObject final : public RPageObject {
public:
    BoxObject(FourCC type, RPageObjectOwner& owner, const Rect& rect) : RPageObject(type, 0) {
        SetOwner(&owner);
        mRect = rect;
    }

    bool PlaysFromFile() const override { return GetType() == kSoundObject; }
    void LoadData(bool) override { mLoaded = CopyData() != nullptr; }
    void UnloadData() override { mLoaded = false; }
    Rect GetScreenRect() const override { return mRect; }
    std::string GetSpokenText() const override { return std::string(AsText(memBytes(mData))); }
    bool PrepareToFlatten() override { return !mRect.IsEmpty(); }
    void DrawFlattened(const Rect& rect) override { (void)dcPaintRect(rect, kDcBlack); }
    bool Draw(const Rect& rect, dcPortID) override { return dcPaintRect(rect, kDcBlack) == kNoError; }
};

// The content is set before the insertion, so the page receives a finished object. The default
// rect is empty, and a box with an empty rect answers false to PrepareToFlatten, so a test that
// flattens must pass a rect.
inline RPageObject& AddBox(RPageData& page, FourCC type, const Rect& rect = {}, std::string_view content = "box") {
    std::unique_ptr<RPageObject> object = std::make_unique<BoxObject>(type, page, rect);
    object->SetData(AsBytes(content));
    return *page.InsertObject(object, {.recordUndo = true}).object;
}

inline std::string ContentOf(const RPageObject& object) {
    return std::string(AsText(memBytes(object.CopyData())));
}

}  // namespace Tintora

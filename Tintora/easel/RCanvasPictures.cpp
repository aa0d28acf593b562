// Picture files, as something to place and as backgrounds.
#include "Tintora/easel/RCanvas.h"

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/vDriver/images/ImageBlocks.h"
#include "Tintora/Sources/vDriver/images/PictureFiles.h"
#include "Tintora/document/objects/ImportFile.h"
#include "Tintora/document/pages/RPage.h"
#include "platform/base/Value.h"

namespace Tintora {
namespace {

// Leaves room for the handles of a picture that is placed at its own size.
constexpr int kPlacingMargin = 20;
// The longest item name, with its terminating zero, that a library keeps.
constexpr std::size_t kNameSpace = 2584;

std::string ItemName(const tFilePath& path, const platform::Value* options) {
    if (options) {
        const platform::Value& caption = (*options)["kSelectedFileInfoKey"]["Caption"];
        if (caption.IsString() && caption.AsString().size() < kNameSpace) return caption.AsString();
    }
    const std::string fileName = path.getFileName();
    return fileName.substr(0, fileName.rfind('.'));
}

}  // namespace

bool RCanvas::PlacePictureFile(const tFilePath& path, PictureLayout layout) {
    const bool ownSize = layout == PictureLayout::kCenter;
    const Rect limits = ownSize ? mRect.Inset(kPlacingMargin, kPlacingMargin) : mRect;
    ImportedPicture picture = ImportPictureFile(path, !ownSize, limits, layout);
    if (!picture.image) return false;

    Rect rect = picture.layoutRect.Offset(limits.TopLeft());
    if (rect.right > limits.right || rect.bottom > limits.bottom) {
        FitRectInRect(rect, limits, true);
        rect = rect.CenteredIn(limits);
    }
    FramePicture(std::move(picture.image), rect);
    return true;
}

void RCanvas::FramePicture(OwnedHandle image, const Rect& rect) {
    std::unique_ptr<RPageObject> object = RPageObject::Create(0, kBitmapObject, rect, 0, nullptr, nullptr);
    object->SetMedia(std::move(image));
    SelectNewObject(std::move(object));
}

// The canvas is touched only at the very end, so that any failure leaves the painting as it was.
void RCanvas::AddPictureToLibrary(const tFilePath& path, bool toLibrary, PictureLayout layout,
                                  const platform::Value* options) {
    OwnedHandle image = ReadBackground(path, mRect.GetSize(), layout);
    if (!image) return;

    // The page takes the picture whatever became of the library, unless it is too big for both.
    if (toLibrary && AddToUserLibrary(kBitmapObject, memBytes(image), Rect::OfSize(mRect.GetSize()),
                                      ItemName(path, options), path) == LibraryAddition::kTooBig)
        return;

    const std::unique_ptr<RPageObject> background = RPageObject::Create(0, kBitmapObject, mRect, 0, nullptr, nullptr);
    background->SetMedia(std::move(image));
    InsertObject(*background);
}

}  // namespace Tintora

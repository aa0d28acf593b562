// Picture files, as something to place and as backgrounds.
#include "Tintora/easel/RCanvas.h"

#include "Gravix/Sources/OS/files/fileAPI.h"
#include "Gravix/Sources/OS/files/fileHelpers.h"
#include "Gravix/graphics/dcGraphics.h"
#include "Gravix/resources/archives/resources.h"
#include "Tintora/Sources/Interface/alerts/AlertArgument.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Interface/panels/libraries/RBackgroundPanel.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/vDriver/images/ImageBlocks.h"
#include "Tintora/Sources/vDriver/images/PictureFiles.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/portfolio/RPortfolio.h"
#include "Tintora/document/libraries/RLibrary.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/easel/REasel.h"
#include "platform/base/Value.h"

namespace Tintora {
namespace {

// Leaves room for the handles of a picture that is placed at its own size.
constexpr int kPlacingMargin = 20;
// The longest item name, with its terminating zero, that a library keeps.
constexpr std::size_t kNameSpace = 2584;

enum class Added { kYes, kNoLibrary, kFailed };

int Alert(const char* text, AlertKind kind = AlertKind::kNotice) {
    return ShowAlert(GetLocalizedString("FileStrings", text), kind);
}

// The library's own errors.
void QuickAlert(const char* text) {
    ShowQuickAlert(GetLocalizedString("FileStrings", text), AlertKind::kNotice);
}

// Only a refused or a full disk is worth telling while the library is still being opened.
void ReportUnopenedLibrary(Status status) {
    if (status == kFileAccessRefused || status == kFileInvalidPath)
        QuickAlert("CantAddFileToLibrary_NoAccess");
    else if (status == kFileDiskFull)
        QuickAlert("CantAddBackgroundToLibrary_DiskFull");
}

void ReportAddFailure(Status status) {
    switch (status) {
        case kFileDiskFull:
            QuickAlert("CantAddBackgroundToLibrary_DiskFull");
            break;
        case kFileAccessRefused:
        case kFileInvalidPath:
        case kFileNotFound:
        case kResReadOnly:
            QuickAlert("CantAddFileToLibrary_NoAccess");
            break;
        default:
            QuickAlert("GeneralErrorOccured");
    }
}

Status AddItem(const RLibrary& library, ByteSpan image, Size size, std::string_view name) {
    if (const Status status = library->ReadHeader()) return status;
    if (const Status status = library->AddItem(kBitmapObject, image, Rect::OfSize(size), name)) return status;
    return library->Close();
}

Added AddToUserLibrary(ByteSpan image, Size size, std::string_view name) {
    const tFilePath path = App().GetPortfolio().GetUserLibraryFile(kBitmapObject);
    const AlertArgument libraryFile("library-file", path.getFileName());
    Status status = kNoError;
    try {
        const RLibrary library = App().GetPortfolio().OpenUserLibrary(kBitmapObject);
        if (!CanWriteFile(path)) {
            Alert("CantOpenLibrary_NoAccess");
            return Added::kNoLibrary;
        }
        status = AddItem(library, image, size, name);
    } catch (const FileException& failure) {
        ReportUnopenedLibrary(failure.GetError());
        return Added::kNoLibrary;
    }

    if (status == RLibraryData::kDamaged || status == kResNotAnArchive) {
        if (Alert("CantAddFileToLibrary_Damaged", AlertKind::kContinue) != AlertResult::kYes) return Added::kFailed;
        status = fileDelete(path);
        if (status == kNoError) return AddToUserLibrary(image, size, name);
    }
    if (status != kNoError) {
        ReportAddFailure(status);
        return Added::kFailed;
    }
    if (auto* panel = FindEasel() ? FindEasel()->GetOpenPanelAs<RBackgroundPanel>() : nullptr)
        panel->SelectLibraryByName(path.getFileName());
    PostLibraryChanged(path);
    return Added::kYes;
}

std::string ItemName(const tFilePath& path, const platform::Value* options) {
    if (options) {
        const platform::Value& caption = (*options)["kSelectedFileInfoKey"]["Caption"];
        if (caption.IsString() && caption.AsString().size() < kNameSpace) return caption.AsString();
    }
    const std::string fileName = path.getFileName();
    return fileName.substr(0, fileName.rfind('.'));
}

}  // namespace

OwnedHandle ReadBackground(const tFilePath& path, Size canvas, PictureLayout layout) {
    const Rect area = Rect::OfSize(canvas);
    const ImportedPicture picture = ImportPictureFile(path, true, area, layout);
    const platform::Image pixels = DecodeImage(memBytes(picture.image));
    const dcOwnedPort port(canvas);
    if (pixels.IsEmpty() || !port) return nullptr;

    const bool reachesEdges =
        picture.layoutRect.Width() == canvas.width || picture.layoutRect.Height() == canvas.height;
    const dcPortScope drawing(port);
    dcPaintRect(area, kDcWhite);
    dcDrawImage({pixels.View(), platform::AlphaKind::kStraight}, reachesEdges ? picture.layoutRect : area);
    return CompressGWorldToJPEG(port.pixelMap(), kLosslessQuality);
}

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

    if (toLibrary && AddToUserLibrary(memBytes(image), mRect.GetSize(), ItemName(path, options)) == Added::kFailed)
        return;

    const std::unique_ptr<RPageObject> background = RPageObject::Create(0, kBitmapObject, mRect, 0, nullptr, nullptr);
    background->SetMedia(std::move(image));
    InsertObject(*background);
}

}  // namespace Tintora

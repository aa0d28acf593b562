/*
 * Builds a Flash movie from a page and hands back its bytes. ExportToFlashMovie brings the page's
 * bitmap up to date, then walks the objects and passes them to AddPageObjectToFlashMovie, which
 * adds the flattened picture, an animation or a sound to one shared writer. The picture takes
 * depth 0 and the animations take 1 and up, in the page's order. Bytes are made only at the end,
 * so a failure or a cancel before that leaves `movie` as it was.
 */
#include "Tintora/export/flash/ExportToFlashMovie.h"

#include "Gravix/flash/streams/mstream.h"
#include "Gravix/flash/writer/movieWriter.h"
#include "Gravix/graphics/dcGraphics.h"
#include "Gravix/graphics/dcScopes.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Interface/alerts/VDriverProgressDialog.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/vDriver/flash/RFlashMovie.h"
#include "Tintora/Sources/vDriver/images/ImageLayout.h"
#include "Tintora/document/files/FileErrors.h"
#include "Tintora/document/objects/RVectorGraphicPageObject.h"
#include "Tintora/document/pages/PageScreen.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/export/ExportTarget.h"

namespace Tintora {
namespace {

// An object that cannot be carried into the movie.
constexpr Status kNotConverted = 10103;

// The painting, with the texts and then the movies drawn on it, as the child sees them.
[[nodiscard]] Status AddFlattenedPicture(RPageData& page, RPageObject& bitmap, swf::movieWriter& writer, int depth) {
    const Rect canvas = PageScreen::CanvasRect();
    // The port reaches from the origin to the canvas's far corner, so objects draw at their own
    // page coordinates; Crop then takes out the canvas. A canvas from 20 to 660 across needs a
    // port 660 wide and gives a picture of 640.
    const dcOwnedPort port(Size{canvas.right, canvas.bottom});
    if (!port) return kNotConverted;
    {
        const dcPortScope scope(port);
        (void)dcPaintRect(canvas, kDcWhite);
    }
    PageScreen::DrawPainting(bitmap.GetData(), port.id());
    // A fresh iterator for each type walks the page twice, which puts every text under every movie
    // whatever their order on the page.
    for (const FourCC type : {kTextObject, kMovieObject}) {
        RIterator iterator;
        for (RPageObject* object = nullptr; page.NextExistingObject(iterator, object, type);) {
            page.LoadObjectData(*object, false);
            object->Draw(object->GetRect(), port.id());
        }
    }
    const swf::rect whole = RectToTwips(Rect::OfSize(canvas.GetSize()));
    return writer.addBitmap(port.pixels().Crop(canvas), swf::makeMatrix(whole, 0, 0), depth);
}

[[nodiscard]] Status AddAnimation(RVectorGraphicPageObject& object, swf::movieWriter& writer, int depth, bool synced) {
    const RFlashMovie* record = object.GetRecord();
    if (!record) return kNotConverted;
    swf::mstream copy;
    auto movie = std::make_unique<swf::movieData>();
    // A record that cannot write its data is no failure: the still empty movie is placed. Data
    // that was written but cannot be read back ends the export.
    if (record->WriteMovieData(copy) == kNoError) {
        copy.seek(0);
        if (const Status status = movie->readHeader(copy)) return status;
        if (const Status status = movie->readAll()) return status;
    }
    const Rect canvas = PageScreen::CanvasRect();
    const swf::rect placed = RectToTwipsFromOrigin(record->GetRect(), canvas.TopLeft());
    const swf::rect frame = movie->frameRect;
    // Stretches the movie's own frame to the object's rectangle, both in twips: placed 4000 wide
    // from a frame of 2000 gives 2, and a horizontal flip makes it -2. An empty frame keeps 1,
    // which avoids dividing by zero.
    double xScale = frame.width() > 0 ? static_cast<float>(placed.width()) / static_cast<float>(frame.width()) : 1;
    double yScale = frame.height() > 0 ? static_cast<float>(placed.height()) / static_cast<float>(frame.height()) : 1;
    if (record->IsFlippedHorizontally()) xScale = -xScale;
    if (record->IsFlippedVertically()) yScale = -yScale;
    const swf::matrix placement = swf::makeMatrix(frame, placed.xmin, placed.ymin, 0, xScale, yScale);
    if (synced)
        writer.embedSyncedMovie(std::move(movie), placement, depth);
    else
        writer.addSprite(std::move(movie), placement, depth);
    return kNoError;
}

}  // namespace

Status AddPageObjectToFlashMovie(RPage& page, RPageObject& object, swf::movieWriter& writer, int* depth, bool synced) {
    switch (object.GetType()) {
        case kFlashObject: {
            auto* animation = dynamic_cast<RVectorGraphicPageObject*>(&object);
            const Status status = animation ? AddAnimation(*animation, writer, *depth, synced) : kNotConverted;
            // Advances after a failure too, so no two animations share a depth.
            ++*depth;
            return status;
        }
        case kBitmapObject:
            // Only the page's own bitmap stands for the picture; any other bitmap, or one without
            // data, adds nothing.
            if (object.GetId() != kPageBitmapId || !object.GetData()) return kNoError;
            return AddFlattenedPicture(page.GetData(), object, writer, *depth);
        case kSoundObject: {
            const OwnedHandle sound = object.CopyData();
            return sound ? writer.addSound(memBytes(sound)) : kNoError;
        }
        // Movies end here, as they are already drawn into the flattened picture.
        default:
            return kNoError;
    }
}

Status ExportToFlashMovie(RPage& page, Bytes& movie) {
    const Rect canvas = PageScreen::CanvasRect();
    swf::movieWriter writer(RectToTwips(Rect::OfSize(canvas.GetSize())));
    VDriverProgressDialog progress(GetLocalizedString("Localizable", "Exporting to Flash movie..."));
    progress.Show();
    progress.SetProgress(10);

    RPageData& data = page.GetData();
    // The picture is drawn from the bitmap object's data, so a modified page must first store its
    // canvas there, or the movie would show an older painting.
    if (data.IsModified()) {
        if (const Status status = data.UpdateBitmapFromCanvas(true)) return status;
    }
    int pictureDepth = 0;
    int animationDepth = 1;
    RIterator iterator;
    for (RPageObject* object = nullptr; data.NextObject(iterator, object);) {
        // Texts are already part of the flattened picture.
        if (object->GetType() == kTextObject) continue;
        if (!object->IsDeleted()) {
            data.LoadObjectData(*object, true);
            int* depth = object->GetType() == kBitmapObject ? &pictureDepth : &animationDepth;
            if (AddPageObjectToFlashMovie(page, *object, writer, depth, false) != kNoError) {
                SettleSetAsideFile();
                ShowAlertWithCString(
                    " There is not enough memory for export. Please allocate more memory for Crayonia and try again.",
                    AlertKind::kNotice);
                return FileFailure::kAlreadyReported;
            }
        }
        // Deleted objects move the bar too: from 10, fifteen objects bring it to 40.
        progress.SetProgress(progress.GetProgress() + 2);
    }
    // Cancel is looked at only here, so it takes effect once the whole page has been walked.
    if (progress.IsCancelled()) return platform::kUserCancelledError;

    swf::mstream out;
    if (const Status status = writer.write(out)) return status;
    movie = out.detachBuffer();
    progress.SetProgress(100);
    return kNoError;
}

}  // namespace Tintora

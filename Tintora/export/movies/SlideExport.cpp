/*
 * Reaches the current project's slides by number, to draw one into a port or write its transition
 * sound, and turns part of a port into a picture component that is already prepared and timed.
 */
#include "Tintora/export/movies/SlideExport.h"

#include "Gravix/additions/CAException.h"
#include "Tintora/Sources/vDriver/images/ImageBlocks.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/document/pages/RPageData.h"
#include "Tintora/document/projects/RDocument.h"
#include "Tintora/slideshow/SlideTransitions.h"

namespace Tintora {

void DrawSlideForExport(int slideNumber, dcPortID port) {
    const RDocument* project = GetCurrentProject();
    if (!project) return;
    RPageData& slide = project->GetPage(slideNumber)->GetData();
    // Noted before loading, so that only an object list built by this call is released at the end
    // and a slide already in use keeps its objects.
    const bool built = slide.IsObjectListBuilt();
    if (!built && slide.LoadAll() != kNoError) return;
    RIterator iterator;
    for (RPageObject* object = nullptr; slide.NextObject(iterator, object);) slide.LoadObjectData(*object, false);
    (void)slide.Draw(port);
    if (!built) slide.ReleaseObjects();
}

Status GetSlideTransitionSound(int slideNumber, const std::filesystem::path& destination) {
    const RDocument* project = GetCurrentProject();
    if (!project) return platform::kFileNotFoundError;
    return ExportTransitionSound(project->GetPage(slideNumber)->GetTransitionSound(), destination);
}

std::unique_ptr<RMovieComponent> MakeStillPictureComponent(ExportMovieRecord& record, dcPortID port, const Rect& rect,
                                                           std::int64_t start, std::int64_t duration) {
    const OwnedHandle picture =
        CapturePortRectToBitmap(port, &rect, Rect::OfSize(rect.GetSize()), kUncompressedQuality, 32);
    if (!picture) throw CAException(kComponentUnavailable);
    auto component = std::make_unique<RMovieComponent>(&record, MovieComponentKind::kComponentPicture,
                                                       Rect::OfSize(rect.GetSize()), duration, 0);
    // Prepare copies the block, so `picture` may be released on return.
    ThrowIfError(component->Prepare(memBytes(picture)));
    component->SetDuration(duration);
    // For a picture the constructor takes only a duration, so the start has to be set here.
    component->SetStartTime(start);
    return component;
}

}  // namespace Tintora

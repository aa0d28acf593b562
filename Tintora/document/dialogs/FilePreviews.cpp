/*
 * Builds the small picture and the lines of text that describe a selected file. BuildFilePreview
 * fits the canvas into the caller's limit, recognizes the file's type and hands it to the
 * document, movie or picture path. Each path answers an empty image on failure, so callers test
 * for emptiness instead of handling errors. Movies and pictures are laid out against the current
 * canvas, so the result depends on the current layout as well as on the file.
 */
#include "Tintora/document/dialogs/FilePreviews.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <array>

#include "Gravix/Sources/OS/files/fileErrors.h"
#include "Tintora/Sources/vDriver/images/ImageBlocks.h"
#include "Tintora/Sources/vDriver/images/PictureFiles.h"
#include "Tintora/application/layout/RSmartLayout.h"
#include "Tintora/document/dialogs/FileDialogHost.h"
#include "Tintora/document/dialogs/OpenCommands.h"
#include "Tintora/document/files/FileTypes.h"
#include "Tintora/document/objects/ImportFile.h"
#include "Tintora/document/objects/MediaImport.h"
#include "Tintora/document/objects/PageObjectTypes.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/document/projects/ProjectConfigFile.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Scaling.h"
#include "platform/movies/MovieReader.h"

namespace Tintora {
namespace {

constexpr Pixel kPaper = 0xFFFFFFFF;

// An error status becomes an empty handle, which DocumentPreview turns into an empty image.
// Exceptions pass through to BuildFilePreview.
OwnedHandle PageDocumentImage(const tFilePath& file) {
    OwnedHandle image;
    if (RPage(file).GetData().GetCompositeImage(image, false) != kNoError) return {};
    return image;
}

// The pages need not arrive in order, so the lowest number seen so far is kept. With pages 3, 1,
// 2, page 3 is taken, page 1 replaces it and page 2 is skipped. A page whose file does not exist
// is passed over, so the preview may show a later page.
OwnedHandle ProjectFirstPageImage(const tFilePath& file) {
    const ProjectConfigFile project(file, false);
    tFilePath first;
    int firstNumber = 0;
    project.ForEachPage([&](const PageLine& line, int number) {
        const tFilePath picture = project.ResolvePagePath(line.path);
        if (!picture.isFile() || (first.isValid() && firstNumber < number)) return;
        first = picture;
        firstNumber = number;
    });
    return first.isValid() ? PageDocumentImage(first) : nullptr;
}

platform::Image DocumentPreview(const OwnedHandle& image, Size size) {
    const platform::Image page = DecodeImage(memBytes(image));
    // An image that could not be decoded is returned before scaling, so it stays empty and does
    // not become a blank picture of the full size.
    return page.IsEmpty() ? page : platform::ScaledImage(page.View(), size);
}

platform::Image PicturePreview(const tFilePath& file, Size size, PictureLayout placement, ByteSpan pageImage,
                               bool asBackground) {
    const ImportedPicture picture = ImportImageFileToBitmap(file);
    const dcOwnedPort port(size);
    if (!picture.image || !port) return {};
    const Rect& canvas = RSmartLayout::GetCurrent().GetCanvasRect();
    const bool tooLarge =
        picture.naturalBounds.Width() > canvas.Width() || picture.naturalBounds.Height() > canvas.Height();
    // Both adjustments apply to centred pictures only, and this one goes first. On an 800 by 600
    // canvas a 1000 by 300 picture becomes fitted, and the background test below then leaves it
    // alone. A 400 by 300 background is stretched, while an 800 by 300 one reaches an edge and
    // stays centred.
    if (tooLarge && placement == PictureLayout::kCenter) placement = PictureLayout::kFit;
    // A background that reaches neither edge of the canvas is stretched over it.
    const bool reachesEdge =
        picture.naturalBounds.Width() == canvas.Width() || picture.naturalBounds.Height() == canvas.Height();
    if (asBackground && placement == PictureLayout::kCenter && !reachesEdge) placement = PictureLayout::kStretch;
    // The picture may leave part of the page uncovered, so the port is painted white before
    // drawing.
    port.pixels().Fill(kPaper);
    const Status drawn = DrawImageInWindowArea(memBytes(picture.image), port.id(), picture.naturalBounds, port.rect(),
                                               canvas, placement, pageImage);
    return drawn == kNoError ? platform::Image(port.pixels()) : platform::Image();
}

// The movie's poster: its first picture, at the movie's own size.
[[nodiscard]] Status MoviePosterToGWorld(const tFilePath& file, platform::Image& poster) {
    Status status = kNoError;
    const std::unique_ptr<platform::MovieReader> movie = platform::OpenMovieFile(file.native(), status);
    // A missing reader counts as a failure even when no error was reported, so kNoError means that
    // `poster` holds a picture.
    if (!movie) return status == kNoError ? kFileFailed : status;
    poster = platform::Image(movie->GetSize());
    if (movie->RenderFrame(0, poster.View())) return kNoError;
    // The poster was allocated before rendering. It is emptied so that a failed frame is not
    // mistaken for a picture.
    poster = {};
    return kFileFailed;
}

// The movie's poster where the import would place it on the page.
platform::Image MoviePreview(const tFilePath& file, Size size, PictureLayout placement) {
    platform::Image poster;
    if (MoviePosterToGWorld(file, poster) != kNoError) return {};
    const Rect& canvas = RSmartLayout::GetCurrent().GetCanvasRect();
    // Subtracting the canvas's corner makes the position relative to the page, which starts at 0,
    // 0 in the preview.
    const Rect placed = SizeMovieForCanvas(poster.GetSize(), placement).Offset(-canvas.TopLeft());
    // One factor serves both directions because `size` was fitted from the canvas's own
    // proportions. With a canvas 800 wide and a preview 200 wide it is 0.25, so a movie placed at
    // 240 and 320 wide is drawn at 60 and 80 wide. The lower bound of 1 avoids dividing by zero.
    const double scale = static_cast<double>(size.width) / std::max(1, canvas.Width());
    platform::Image preview(size, kPaper);
    platform::Canvas(preview.View())
        .DrawImage({poster.View(), platform::AlphaKind::kStraight},
                   {placed.left * scale, placed.top * scale, placed.Width() * scale, placed.Height() * scale});
    return preview;
}

const char* KindKey(FourCC type) {
    return type == kProjectFileType ? "kindProject" : type == kTemplateFileType ? "kindTemplate" : "kindPicture";
}

}  // namespace

platform::Image BuildFilePreview(const tFilePath& file, Size limit, PictureLayout placement, ByteSpan pageImage,
                                 bool asBackground) {
    const Size size =
        FittedAndCentered(RSmartLayout::GetCurrent().GetCanvasRect().GetSize(), Rect::OfSize(limit)).GetSize();
    const FourCC type = RecognizeFileType(file);
    // Reading a document can throw a FileException or a bare 16-bit number. Both end here as an
    // empty preview, because a selection must not raise an alert.
    try {
        if (type == kPictureFileType || type == kTemplateFileType)
            return DocumentPreview(PageDocumentImage(file), size);
        if (type == kProjectFileType) return DocumentPreview(ProjectFirstPageImage(file), size);
    } catch (const FileException&) {
        return {};
    } catch (std::int16_t) {
        return {};
    }
    if (GetResourceKindForFileType(type, false) == kMovieObject) return MoviePreview(file, size, placement);
    // "PSD " is not among the types of the add-graphic command, so it is named separately. The
    // index -1 compares the type with that command's whole list.
    const bool isPicture =
        type == "PSD "_cc || ListsFileType(DescribeOpenCommand(OpenCommand::kAddGraphic).types, -1, type);
    return isPicture ? PicturePreview(file, size, placement, pageImage, asBackground) : platform::Image();
}

std::string DescribeDocumentFile(const tFilePath& file) {
    struct statx status {};
    if (statx(AT_FDCWD, file.getPath().c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &status) != 0) return {};
    // Saving makes a new file, and not every disk knows when a file was born.
    const auto changed = status.stx_mtime.tv_sec;
    // The mask tells whether the disk supplied a birth time; without one the date of the last
    // change stands in. The earlier date wins, so a file born after its recorded change shows the
    // same date twice and never a creation later than the change.
    const auto created = status.stx_mask & STATX_BTIME ? std::min(status.stx_btime.tv_sec, changed) : changed;
    return NavigationString("fileKind") + NavigationString(KindKey(RecognizeFileType(file))) + '\n' +
           NavigationString("fileSize") + FormatFileSize(status.stx_size) + '\n' + NavigationString("fileCreated") +
           FormatFileDate(created) + '\n' + NavigationString("fileModified") + FormatFileDate(changed);
}

std::string FormatFileSize(std::uint64_t bytes) {
    constexpr float kStep = 1024;
    constexpr std::pair<const char*, int> kUnits[] = {{"bytesExt", 0}, {"kbExt", 0}, {"mbExt", 2}, {"gbExt", 2}};
    auto amount = static_cast<float>(bytes);
    std::size_t unit = 0;
    // The comparison is strict and the last unit is never divided further. Exactly 1024 bytes stay
    // in bytes, 1536 bytes become 1.5 and print as "2" because kilobytes have no decimals, and
    // 1572864 bytes print as "1.50" in megabytes.
    for (; amount > kStep && unit + 1 < std::size(kUnits); ++unit) amount /= kStep;
    std::array<char, 32> number{};
    std::snprintf(number.data(), number.size(), "%.*f ", kUnits[unit].second, amount);
    return number.data() + NavigationString(kUnits[unit].first);
}

std::string FormatFileDate(std::time_t time) {
    std::tm local{};
    std::array<char, 64> text{};
    // If the time cannot be converted, the zeroed buffer gives an empty string. "%x" writes the
    // date in the form of the current locale.
    if (localtime_r(&time, &local)) std::strftime(text.data(), text.size(), "%x", &local);
    return text.data();
}

}  // namespace Tintora

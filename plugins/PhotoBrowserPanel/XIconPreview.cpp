/*
 * Shows how a chosen picture would lie on a page. The setters record images, file paths and
 * switches and ask for a repaint where the change can be seen; the paint event then reaches
 * onDraw, which draws the frame and, while the preview is shown, the page and the picture at the
 * place pictureRect works out. Files are read lazily: a path set while its picture is hidden is
 * only noted, and the show setters read it later. Setting an image directly forgets the path, so
 * an image and its path stay a pair.
 */
#include "plugins/PhotoBrowserPanel/XIconPreview.h"

#include <QPainter>
#include <QWidget>
#include <cmath>

#include "frameworks/QNDCarbonKit/CKImages.h"
#include "plugins/PhotoBrowserPanel/XStSavers.h"

namespace {

// The QImage built here only wraps the decoded pixels, which go when `picture` does, so the copy
// is what may leave the function. The stride counts four-byte pixels, hence the factor 4. An
// unreadable or empty file gives a null image.
QImage ImageOfFile(const std::filesystem::path& file) {
    const auto picture = CGImageCreateNoAlphaWithURL(file);
    if (!picture || picture->image.IsEmpty()) return {};
    const platform::PixelView view = picture->image.View();
    return QImage(reinterpret_cast<const uchar*>(view.pixels), view.width, view.height,
                  static_cast<qsizetype>(view.stride) * 4, QImage::Format_RGB32)
        .copy();
}

// The rectangle enlarged outward to whole points.
QRectF Outward(const QRectF& rect) {
    // A span from 10.4 to 15.6 becomes 10 to 16.
    return QDRectMakeCGRect(CGRectMakeQDRect(rect));
}

}  // namespace

XIconPreview::XIconPreview(XWindow& window, UInt32 signature, UInt32 id) : XControl(window, signature, id) {
    // Qt no longer erases the widget before painting, so onDraw has to fill the whole bounds
    // itself.
    MacControl()->setAttribute(Qt::WA_OpaquePaintEvent);
    WantEventTypes(MacControl(), {QEvent::Paint});
}

bool XIconPreview::HandleEvent(QEvent* event) {
    if (event->type() != QEvent::Paint) return false;
    onDraw(MacControl());
    return true;
}

void XIconPreview::setNeedsDisplay(bool needsDisplay) {
    if (needsDisplay) MacControl()->update();
}

void XIconPreview::setImage(QImage image) {
    mImage = std::move(image);
    // Forgetting the path here is why setImageAtURL stores its path only after calling setImage.
    mImageURL.reset();
    if (mShowsPreview) setNeedsDisplay(true);
}

void XIconPreview::setBackgroundImage(QImage image) {
    mBackground = std::move(image);
    mBackgroundURL.reset();
    if (mShowsPreview) setNeedsDisplay(true);
}

void XIconPreview::setImageAtURL(const std::optional<std::filesystem::path>& url) {
    // The same path is skipped only when its picture is loaded; one that was deferred or failed to
    // load is tried again.
    if (url && url == mImageURL && !mImage.isNull()) return;
    setImage(url && mShowsPreview ? ImageOfFile(*url) : QImage());
    mImageURL = url;
}

void XIconPreview::setBackgroundImageAtURL(const std::optional<std::filesystem::path>& url) {
    if (url && url == mBackgroundURL && !mBackground.isNull()) return;
    setBackgroundImage(url && mShowsBackground ? ImageOfFile(*url) : QImage());
    mBackgroundURL = url;
}

void XIconPreview::setImageAtPath(const std::filesystem::path& path) {
    if (!path.empty()) setImageAtURL(path);
}

void XIconPreview::setBackgroundImageAtPath(const std::filesystem::path& path) {
    if (!path.empty()) setBackgroundImageAtURL(path);
}

void XIconPreview::setShowsPreview(bool shows) {
    if (shows == mShowsPreview) return;
    mShowsPreview = shows;
    // Reads the file that was only noted while hidden. The member is assigned directly, since
    // setImage would drop the path.
    if (mImageURL && mImage.isNull()) mImage = ImageOfFile(*mImageURL);
    if (mBackgroundURL && mBackground.isNull() && mShowsBackground) mBackground = ImageOfFile(*mBackgroundURL);
    setNeedsDisplay(true);
}

void XIconPreview::setShowsBackground(bool shows) {
    if (shows == mShowsBackground) return;
    mShowsBackground = shows;
    if (mBackgroundURL && mBackground.isNull() && shows) mBackground = ImageOfFile(*mBackgroundURL);
    setNeedsDisplay(true);
}

void XIconPreview::setImagePlacement(EImagePlacement placement) {
    if (placement == mPlacement) return;
    mPlacement = placement;
    if (mShowsPreview) setNeedsDisplay(true);
}

QRectF XIconPreview::pictureRect(QSizeF area, QSizeF* tile) const {
    // An empty area also ends here, which keeps the divisions below from dividing by zero.
    if (mImage.isNull() || area.isEmpty()) return {};
    // The picture's size on the page, as the page is shown in the area.
    const double fx = mEaselSize.width() / area.width() + 0.05;
    const double fy = mEaselSize.height() / area.height() + 0.05;
    // With a page 600 wide in an area 200 wide, fx is 3.05, so a picture of 610 pixels comes out
    // 200 wide. The added 0.05 also keeps the divisor above zero for a page size of 0.
    const double w = mImage.width() / fx;
    const double h = mImage.height() / fy;
    const auto fitted = [&] {
        // The smaller ratio lets both sides fit: 400 by 100 in an area of 200 by 100 scales by 0.5
        // to 200 by 50, centred at (0, 25). A small picture is enlarged the same way.
        const double scale = std::min(area.width() / w, area.height() / h);
        return QRectF((area.width() - w * scale) / 2, (area.height() - h * scale) / 2, w * scale, h * scale);
    };
    switch (static_cast<ImportOptions>(mPlacement)) {
        case ImportOptions::kStretch:
            return {QPointF(), area};
        case ImportOptions::kFit:
            return Outward(fitted());
        case ImportOptions::kOwnSize:
            if (w > area.width() || h > area.height()) return Outward(fitted());
            return Outward(QRectF((area.width() - w) / 2, (area.height() - h) / 2, w, h));
        case ImportOptions::kTile: {
            // Judged by the source pixels, not the scaled size: a side of 201 gives quarter-size
            // tiles, 200 does not.
            const double shrink = mImage.width() > 200 || mImage.height() > 200 ? 0.25 : 1.0;
            if (tile) *tile = QSizeF(w * shrink, h * shrink);
            return {QPointF(), area};
        }
        default:
            return {};
    }
}

void XIconPreview::onDraw(QPaintDevice* port) {
    // Declared first so that it is destroyed last; the savers below need a live painter when they
    // restore.
    XStCGContext context(port);
    XStPortSaver portState(context);
    XStPortClipState clip(context);
    const QRectF bounds(QPointF(), QSizeF(MacControl()->size()));
    {
        XStCGContextState state(context);
        context.context().fillRect(bounds, MacControl()->palette().color(QPalette::Window));
        context.context().setPen(QColor(0x90, 0x90, 0x90));
        // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so the
        // inset keeps the right and bottom edges inside.
        context.context().drawRect(bounds.adjusted(0, 0, -1, -1));
    }
    if (!mShowsPreview) return;
    const QRectF area = bounds.adjusted(1, 1, -1, -1);
    // The origin (-1, -1) moves drawing by +1, putting (0, 0) just inside the frame.
    XStPortOriginState origin(-static_cast<short>(area.left()), -static_cast<short>(area.top()), context);
    const QRectF whole(QPointF(), area.size());
    // Must follow the origin change, as the rectangle is in the moved coordinates.
    clip.intersect(whole.toAlignedRect());
    XStCGContextState state(context);
    QPainter& painter = context;
    painter.fillRect(whole, Qt::white);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (mShowsBackground && !mBackground.isNull()) painter.drawImage(whole, mBackground);
    QSizeF tile;
    const QRectF rect = pictureRect(area.size(), &tile);
    if (static_cast<ImportOptions>(mPlacement) == ImportOptions::kTile && !rect.isEmpty() && !tile.isEmpty()) {
        // At least one pixel each way, because scaling to zero would give a null image with
        // nothing to repeat.
        const QImage cell = mImage.scaled(std::max(1, static_cast<int>(std::lround(tile.width()))),
                                          std::max(1, static_cast<int>(std::lround(tile.height()))),
                                          Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        painter.fillRect(rect, QBrush(cell));
    } else if (!rect.isEmpty()) {
        painter.drawImage(rect, mImage);
    }
}

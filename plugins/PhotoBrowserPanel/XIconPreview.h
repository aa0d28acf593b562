#pragma once

// The preview of the photo panel: how the chosen picture would lie on the page, over a picture of the page when
// it is shown. The picture keeps its size on the page, scaled as the page is to the preview.

#include <QImage>
#include <filesystem>
#include <optional>

#include "frameworks/QNDiAppsImport/XControl.h"
#include "frameworks/QNDiAppsImport/iPhotoImportOptions.h"

class XIconPreview : public XControl {
public:
    // One of `ImportOptions`, as the panel's placement menu numbers it; the picture at its own size is fitted when it
    // is too large, and any other value shows no picture.
    using EImagePlacement = int;

    // Draws into the window's control "SIGN:id"; throws kErrUnknownControl without one.
    XIconPreview(XWindow& window, UInt32 signature, UInt32 id);

    // The control's drawing.
    bool HandleEvent(QEvent* event) override;
    virtual void PostConstructor() {}

    void setEaselSize(QSizeF size) { mEaselSize = size; }
    QSizeF easelSize() const { return mEaselSize; }
    const QImage& image() const { return mImage; }
    const QImage& backgroundImage() const { return mBackground; }
    EImagePlacement imagePlacement() const { return mPlacement; }
    bool showsPreview() const { return mShowsPreview; }
    bool showsBackground() const { return mShowsBackground; }

    void setImage(QImage image);
    void setBackgroundImage(QImage image);
    // Read only while shown; nothing clears the picture.
    void setImageAtURL(const std::optional<std::filesystem::path>& url);
    void setBackgroundImageAtURL(const std::optional<std::filesystem::path>& url);
    // An empty path changes nothing.
    void setImageAtPath(const std::filesystem::path& path);
    void setBackgroundImageAtPath(const std::filesystem::path& path);
    void setShowsPreview(bool shows);
    void setShowsBackground(bool shows);
    void setImagePlacement(EImagePlacement placement);

    // The rectangle the picture takes in an area of that size; empty for none. Tiled it is the area, and `tile` gets
    // the size of one repeat.
    QRectF pictureRect(QSizeF area, QSizeF* tile = nullptr) const;
    // The control is drawn again soon. The window system cannot take back a pending redraw, so false changes
    // nothing.
    void setNeedsDisplay(bool needsDisplay);

protected:
    // Draws the frame, and the preview when it is shown, into the control.
    virtual void onDraw(QPaintDevice* port);

private:
    QSizeF mEaselSize{1, 1};
    QImage mImage;
    QImage mBackground;
    std::optional<std::filesystem::path> mImageURL;
    std::optional<std::filesystem::path> mBackgroundURL;
    EImagePlacement mPlacement = static_cast<EImagePlacement>(ImportOptions::kOwnSize);
    bool mShowsPreview = false;
    bool mShowsBackground = true;
};

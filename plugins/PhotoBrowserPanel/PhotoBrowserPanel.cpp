/*
 * Runs the photo panel, from its entry in the list of panel classes down to drawing single
 * thumbnails. The panel's factory registers the icons and creates the panel, whose new... methods
 * supply the bundle, model, data source and window controller. User changes reach the model
 * through DoCommand, ControlValueChanged and SliderChanged, and RestoreUIState carries the model's
 * values back to the controls. A chosen folder becomes the source of the file view, which draws
 * its cells through the thumbnail cache and passes the selected file on to the preview.
 */
#include "plugins/PhotoBrowserPanel/PhotoBrowserPanel.h"

#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "frameworks/QNDCarbonKit/CKImages.h"
#include "frameworks/QNDiAppsImport/iAppsHelper.h"
#include "frameworks/QNDiAppsImport/iPhotoDataProvider.h"
#include "platform/base/FourCC.h"
#include "plugins/PhotoBrowserPanel/PhotoPanelWindow.h"

namespace {

// The owner of the panel's icons.
constexpr std::uint32_t kIconCreator = "CNS3"_cc;

// Together with a number this names one control of the window, as with 2 for mImportAs. The blank
// counts, since the code has four characters.
constexpr UInt32 kOptionSignature = "OPT "_cc;
constexpr UInt32 kApplicationSignature = "iApp"_cc;

// The QImage constructor only wraps the given pixels, so copy() is what lets the result outlive
// the platform image. The stride counts pixels and QImage wants bytes: at 4 bytes a pixel, a
// stride of 100 becomes 400.
QImage QImageOf(const platform::Image& image) {
    const platform::PixelView view = image.View();
    return QImage(reinterpret_cast<const uchar*>(view.pixels), view.width, view.height,
                  static_cast<qsizetype>(view.stride) * 4, QImage::Format_RGB32)
        .copy();
}

// A picture read at thumbnail size: a JPEG is decoded scaled, so a grid of large photographs still shows quickly.
QImage ReadThumbnail(const std::filesystem::path& file) {
    QImageReader reader(QString::fromStdString(file.string()));
    reader.setAutoTransform(true);
    // The size is asked for before decoding, because the scaled size must be set before read().
    // Only larger pictures are scaled: 4000 by 3000 ends with the full side as width and three
    // quarters of it as height. The limit is a square, so a rotation by the auto transform still
    // fits. An unknown size means reading unscaled.
    const QSize size = reader.size();
    if (size.isValid() &&
        (size.width() > iPhotoThumbnailCache::kThumbnailSide || size.height() > iPhotoThumbnailCache::kThumbnailSide)) {
        reader.setScaledSize(size.scaled(iPhotoThumbnailCache::kThumbnailSide, iPhotoThumbnailCache::kThumbnailSide,
                                         Qt::KeepAspectRatio));
    }
    QImage image = reader.read();
    if (!image.isNull()) return image;
    // Second try for files Qt cannot read; its result is not scaled here. If this fails too, the
    // null image tells the cache that there is nothing to keep.
    const auto picture = CGImageCreateWithURL(file);
    return picture ? QImageOf(picture->image) : QImage();
}

}  // namespace

// Created on first use and never deleted, so references to it, and the pointer held by its nib
// reference, stay valid until the process ends. The address of register_icons serves to find the
// bundle this code belongs to, so that function has to stay in the same module.
const PhotoBrowserPanelBundleID& PhotoBrowserPanelBundleID::sharedBundleID() {
    static const auto* const shared =
        new PhotoBrowserPanelBundleID(EXBundleID::OfCodeAt(reinterpret_cast<const void*>(&register_icons)).bundle());
    return *shared;
}

QSizeF iPhotoModelController::GetCRNEaselSize() const {
    const platform::Bytes& data = GetOptionsObjectForKey(kiPhotoEaselSizeKey).AsData();
    // Anything but exactly two floats, a missing value included, gives a square of 1 by 1. The
    // bytes are copied out because they need not be aligned for float; width comes first, then
    // height.
    if (data.size() != 2 * sizeof(float)) return {1, 1};
    float size[2];
    std::memcpy(size, data.data(), sizeof size);
    return {size[0], size[1]};
}

std::optional<std::filesystem::path> iPhotoModelController::GetPageBackgroundImagePath() const {
    const std::string path = GetOptionsStringForKey(kiPhotoPageImagePathKey);
    if (path.empty()) return std::nullopt;
    return std::filesystem::path(path);
}

void iPhotoModelController::SetLong(std::string_view key, long value) {
    const platform::Value& stored = GetOptionsObjectForKey(key);
    // An unchanged number stops here, so a control that reports the value it was just given causes
    // no further notice. A missing or non-numeric value is written in any case.
    if (stored.IsNumber() && stored.AsInt64() == value) return;
    SetOptionsLongForKey(key, value);
    ModelStateChanged();
}

void iPhotoModelController::SetAlsoAddToLibrary(bool also) {
    // The IsNumber test lets a first choice be stored even when it equals what GetAlsoAddToLibrary
    // already answers.
    if (GetOptionsObjectForKey(kiPhotoAddToLibraryKey).IsNumber() && GetAlsoAddToLibrary() == also) return;
    SetOptionsBoolForKey(kiPhotoAddToLibraryKey, also);
    ModelStateChanged();
}

// The result points into the cache, so use it before the next call, which may drop that entry. It
// is null for no path or an unreadable file; failures are not remembered, so such a file is read
// again each time.
const QImage* iPhotoThumbnailCache::imageWithURL(const std::optional<std::filesystem::path>& url) {
    if (!url) return nullptr;
    if (const auto found = mImages.find(*url); found != mImages.end()) return &found->second;
    QImage image = ReadThumbnail(*url);
    if (image.isNull()) return nullptr;
    // The oldest entry goes, whether or not it was used lately: with room for three, after a, b
    // and c, a fourth picture pushes out a. The check on mOrder avoids popping an empty queue when
    // the capacity is 0. mOrder and mImages must change together, or eviction would miss entries.
    if (mImages.size() >= mCapacity && !mOrder.empty()) {
        mImages.erase(mOrder.front());
        mOrder.pop_front();
    }
    mOrder.push_back(*url);
    return &(mImages[*url] = std::move(image));
}

// Splits the cell into a name band at the bottom and a picture area above it. A 100 by 100 cell at
// the origin is inset to 92 by 92; with a font 14 high the band takes 18 and leaves 74 for the
// picture. A null file draws nothing, and a picture that cannot be read still leaves the name.
void iPhotoFileView::privateRenderer::renderItem(QPainter& context, const QRectF& cell, itemState state,
                                                 void* userData) {
    const auto* file = static_cast<iAppsFileView::File*>(userData);
    if (!file) return;
    const QRectF inset = cell.adjusted(4, 4, -4, -4);
    // The file itself is read only when it has no thumbnail path; an unreadable thumbnail does not
    // lead back to it.
    const QImage* image = cache.imageWithURL(file->GetThumbURL() ? file->GetThumbURL() : file->GetFileURL());
    const std::string name = file->GetDisplayName();

    QFont font = context.font();
    // A font set in pixels reports a point size of -1 and takes the other branch, where 12 becomes
    // 10, and 10 stops at 9. The new font stays on the painter, so the shrinking starts from
    // whatever font the caller supplies for each cell.
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * 0.85);
    } else {
        font.setPixelSize(std::max(9, font.pixelSize() * 85 / 100));
    }
    // Set before the metrics are made, so that shortening the name allows for the wider bold
    // letters.
    font.setBold(state == kSelected);
    context.setFont(font);
    const QFontMetricsF metrics(font);
    const QRectF band(inset.left(), inset.bottom() - (metrics.height() + 4), inset.width(), metrics.height() + 4);
    const QRectF area(inset.topLeft(), QPointF(inset.right(), band.top()));

    if (image && !image->isNull() && !area.isEmpty()) {
        // The smaller ratio keeps the whole picture inside: 400 by 300 in an area of 92 by 74 is
        // scaled by 0.23 to 92 by 69. Small pictures are enlarged the same way.
        const double scale = std::min(area.width() / image->width(), area.height() / image->height());
        const QSizeF size(image->width() * scale, image->height() * scale);
        QRectF rect(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2, size.width(),
                    size.height());
        // Rounds outward to whole pixels to keep the edges sharp; a top of 6.5 and a bottom of
        // 75.5 become 6 and 76.
        rect = QRectF(QPointF(std::floor(rect.left()), std::floor(rect.top())),
                      QPointF(std::ceil(rect.right()), std::ceil(rect.bottom())));
        if (state == kSelected) {
            context.setPen(QPen(QColor(0x2F, 0x7D, 0xE1), 4));
            // A pen 4 wide, centred 3 pixels out, covers 1 to 5 pixels beyond the picture and
            // leaves a narrow gap.
            context.drawRoundedRect(rect.adjusted(-3, -3, 3, 3), 3, 3);
        }
        context.setRenderHint(QPainter::SmoothPixmapTransform);
        context.drawImage(rect, *image);
        if (state == kDisabled) context.fillRect(rect, QColor(255, 255, 255, 128));
    }
    if (!name.empty()) {
        // Cutting in the middle keeps both the start of the name and its end, where numbers and
        // extensions tend to differ.
        const QString text = metrics.elidedText(QString::fromStdString(name), Qt::ElideMiddle, band.width());
        context.setPen(state == kDisabled ? QColor(0x80, 0x80, 0x80) : QColor(Qt::black));
        context.drawText(band.translated(0, 3), Qt::AlignHCenter | Qt::AlignTop, text);
    }
}

// In a constructor this call reaches this class's own PostConstructor, even if a subclass
// overrides it; the members whose addresses it passes on already exist.
iPhotoFileView::iPhotoFileView(XWindow& window, UInt32 signature, UInt32 id) : XIconBrowser(window, signature, id) {
    PostConstructor();
}

void iPhotoFileView::PostConstructor() {
    // Source, delegate and renderer are in place before the base class finishes its set-up.
    setDataSource(&mSource);
    setDelegate(this);
    setRenderer(&mRenderer);
    XIconBrowser::PostConstructor();
    setDoubleAction(kHICommandOK);
}

// Yields one file at most. No value means no folder or no selection; the pointer inside can still
// be null, which GetSelectedFileURL checks.
std::optional<iAppsFileView::Files> iPhotoFileView::CopySelectedFiles() {
    if (!mSource.referenceSource() || !hasSelection()) return std::nullopt;
    return Files{mSource.referenceSource()->GetFileAtIndex(selectedItemIndex())};
}

std::optional<iAppsFileView::Files> iPhotoFileView::CopyAllFiles() {
    // The loop uses the reference source unchecked, so the count has to be 0 while no folder is
    // attached. Files that cannot be selected are included too.
    const int count = mSource.numberOfItems();
    if (count == 0) return std::nullopt;
    Files files;
    for (int index = 0; index < count; ++index) files.push_back(mSource.referenceSource()->GetFileAtIndex(index));
    return files;
}

void iPhotoFileView::ReloadData() {
    noteNumberOfItemsChanged();
    reloadData();
}

void iPhotoFileView::SetDataSource(iAppsFileView::DataSource* source) {
    // Setting the same folder again leaves the view as it is. With a new one the reload comes
    // before the selection notice, so that whoever handles the notice reads files of the new
    // folder. Null detaches the view.
    if (source == mSource.referenceSource()) return;
    mSource.setReferenceSource(source);
    ReloadData();
    noteSelectionChanged();
}

std::optional<std::filesystem::path> iPhotoFileView::GetSelectedFileURL() {
    const auto files = CopySelectedFiles();
    return files && !files->empty() && files->front() ? files->front()->GetFileURL() : std::nullopt;
}

// An index without a file is refused, as is a file without an accessible URL or one that is not
// enabled.
bool iPhotoFileView::shouldSelectItem(int index) {
    File* file = mSource.referenceSource() ? mSource.referenceSource()->GetFileAtIndex(index) : nullptr;
    return file && file->HasAccessibleURL() && IsFileEnabled(file);
}

iPhotoWindowController::iPhotoWindowController(const XNibReference& nib, std::string_view windowName,
                                               iAppsModelController* model)
    : iAppsWindowController(nib, windowName, model) {
    PostConstructor();
}

iPhotoWindowController::~iPhotoWindowController() = default;

void iPhotoWindowController::PostConstructor() {
    // The controls are created before the base class's set-up runs, while the folder view is
    // fetched only after it.
    XWindow& window = *GetWindow();
    mImportAs = std::make_unique<XControl>(window, kOptionSignature, 2);
    mAddToLibrary = std::make_unique<XControl>(window, kOptionSignature, 1);
    mImportHow = std::make_unique<XControl>(window, kOptionSignature, 3);
    mSlider = std::make_unique<XControl>(window, kOptionSignature, 4);
    mPreviewOn = std::make_unique<XControl>(window, kOptionSignature, 5);
    mPreview = std::make_unique<XIconPreview>(window, kOptionSignature, 6);
    mApplicationIcon = std::make_unique<XControl>(window, kApplicationSignature, 0);
    mOpenApplication = std::make_unique<XControl>(window, kButtonSignature, 2);
    mApplicationIcon->Hide();
    mSlider->SetSliderChangeListener(this);
    mImportAs->SetControlValueChangeListener(this);
    mImportHow->SetControlValueChangeListener(this);
    // Without an icon for the application the button gets an empty path.
    mOpenApplication->SetIcon(iAppIconAcquire().value_or(std::filesystem::path()));
    mOpenApplication->SetFontSize(13);
    mOpenApplication->Enable();
    if (const iPhotoModelController* model = GetModelController()) {
        mPreview->setBackgroundImageAtURL(model->GetPageBackgroundImagePath());
        mPreview->setEaselSize(model->GetCRNEaselSize());
    }
    iAppsWindowController::PostConstructor();
    // Looks a folder type up under the same creator code gIcons is built with; a type that is not
    // registered gives an empty path.
    GetFolderView()->iconFileOf = [](UInt32 type) {
        return IconRegistrar::registeredIcon(kIconCreator, type).value_or(std::filesystem::path());
    };
}

// The cast to a reference throws on a view of another type, and a view must already exist.
// NewFileView supplies the right type; code that may run earlier asks the base class's GetFileView
// first.
iPhotoFileView* iPhotoWindowController::GetFileView() const {
    return &dynamic_cast<iPhotoFileView&>(*iAppsWindowController::GetFileView());
}

iPhotoModelController* iPhotoWindowController::GetModelController() const {
    // Null for a missing model or one of another class, which callers have to test for.
    return dynamic_cast<iPhotoModelController*>(iAppsWindowController::GetModelController());
}

std::unique_ptr<iAppsFileView> iPhotoWindowController::NewFileView() {
    return std::make_unique<iPhotoFileView>(*GetWindow(), kBrowserSignature, 1);
}

void iPhotoWindowController::SetFileViewContentsFromFolder(iAppsFolderView::Folder* folder) {
    // A null folder, or one that is not a FolderWrapper, turns into null and detaches the view.
    GetFileView()->SetDataSource(dynamic_cast<FolderWrapper*>(folder));
}

void iPhotoWindowController::FileViewSelectionDidChange() {
    iAppsWindowController::FileViewSelectionDidChange();
    // The selection can change before the preview or the view exists. With nothing selected the
    // preview is given no path.
    if (mPreview && iAppsWindowController::GetFileView()) mPreview->setImageAtURL(GetFileView()->GetSelectedFileURL());
}

// Returns true for the panel's own commands even when there is no model to store the value; the
// rest go to the base class.
bool iPhotoWindowController::DoCommand(UInt32 command) {
    iPhotoModelController* model = GetModelController();
    switch (command) {
        case "ATLT"_cc:
            if (model) model->SetAlsoAddToLibrary(mAddToLibrary->GetValue() != 0);
            return true;
        case "IMAS"_cc:
            if (model) model->SetImportAsOptions(mImportAs->GetValue());
            return true;
        case "IMOP"_cc:
            if (model) model->SetImportOptions(mImportHow->GetValue());
            return true;
        case "OiPh"_cc:
            open_iPhotoApplication();
            return true;
        case "PMAX"_cc:
            mSlider->SetValue(mSlider->GetMaximum());
            // Called directly, so that the grid follows whether or not SetValue notifies the
            // listener.
            SliderChanged();
            return true;
        case "PMIN"_cc:
            mSlider->SetValue(mSlider->GetMinimum());
            SliderChanged();
            return true;
        case "PREV"_cc:
            if (model) model->SetPreviewOn(mPreviewOn->GetValue());
            return true;
        default:
            return iAppsWindowController::DoCommand(command);
    }
}

// The slider runs from few large thumbnails to many small ones.
void iPhotoWindowController::SliderChanged() {
    // Mirrors the value within the range, so a higher slider value means fewer and larger
    // thumbnails: with a range of 2 to 10, a value of 3 gives 9 in a row and 10 gives 2.
    const int perRow = mSlider->GetMaximum() + mSlider->GetMinimum() - mSlider->GetValue();
    GetFileView()->setNumberOfItemsInRow(perRow);
    if (iPhotoModelController* model = GetModelController()) model->SetNumberOfItemsInRow(perRow);
}

// Tells the controls apart by address; others are ignored. The two import choices also arrive as
// commands in DoCommand, and both ways store the control's current value.
void iPhotoWindowController::ControlValueChanged(XControl* control) {
    iPhotoModelController* model = GetModelController();
    if (control == mSlider.get()) {
        SliderChanged();
    } else if (control == mImportAs.get() && model) {
        model->SetImportAsOptions(mImportAs->GetValue());
    } else if (control == mImportHow.get() && model) {
        model->SetImportOptions(mImportHow->GetValue());
    }
}

void iPhotoWindowController::RestoreUIState() {
    const iPhotoModelController* model = GetModelController();
    // Without a photo model, or before PostConstructor has made the controls, only the base
    // class's state is restored.
    if (!model || !mImportAs) {
        iAppsWindowController::RestoreUIState();
        return;
    }
    // Values are set only where they differ, which spares needless change notices.
    if (mImportAs->GetValue() != model->GetImportAsOptions()) mImportAs->SetValue(model->GetImportAsOptions());
    if (mImportHow->GetValue() != model->GetImportOptions()) mImportHow->SetValue(model->GetImportOptions());
    const bool ontoPage = model->GetImportAsOptions() == static_cast<int>(ImportAs::kOntoPage);
    if (ontoPage) {
        // Only the check box is cleared; the model keeps the choice, so a stored yes shows again
        // once the import is no longer onto the page.
        mAddToLibrary->SetValue(0);
        mAddToLibrary->Disable();
    } else {
        mAddToLibrary->SetValue(model->GetAlsoAddToLibrary() ? 1 : 0);
        mAddToLibrary->Enable();
    }
    const int perRow = model->GetNumberOfItemsInRow();
    GetFileView()->setNumberOfItemsInRow(perRow);
    // The mirror formula of SliderChanged undoes itself: with a range of 2 to 10, 9 in a row gives
    // back 3. Numbers below 1 count as 1.
    const int sliderValue = mSlider->GetMaximum() + mSlider->GetMinimum() - std::max(1, perRow);
    if (mSlider->GetValue() != sliderValue) {
        mSlider->SetValue(sliderValue);
        // Reads the slider back, so the grid and the model take the number it really holds.
        SliderChanged();
    }
    if (mPreviewOn->GetValue() != model->GetPreviewOn()) mPreviewOn->SetValue(model->GetPreviewOn());
    mPreview->setShowsPreview(model->GetPreviewOn() != 0);
    mPreview->setShowsBackground(ontoPage);
    mPreview->setImagePlacement(model->GetImportOptions());
    iAppsWindowController::RestoreUIState();
}

std::unique_ptr<iAppsImportPanelBase> PhotoBrowserPanel::iAppsImportPanel() {
    // The icons come first, because the folder view looks them up by type.
    register_icons();
    return std::make_unique<PhotoBrowserPanel>();
}

bool PhotoBrowserPanel::sourceApplicationPresents() {
    return iPhotoDataProvider::sourceApplicationPresents();
}

std::unique_ptr<QNDiAppsImportBundleID> PhotoBrowserPanel::newBundleID() {
    // The caller gets its own copy; the shared object is never given away.
    return std::make_unique<PhotoBrowserPanelBundleID>(PhotoBrowserPanelBundleID::sharedBundleID());
}

std::unique_ptr<iAppsModelController> PhotoBrowserPanel::newModelController() {
    return std::make_unique<iPhotoModelController>();
}

std::unique_ptr<iAppsWindowControllerDataSource> PhotoBrowserPanel::newDataSource() {
    return std::make_unique<iPhotoImportPanelDataSource>();
}

iAppsWindowController* PhotoBrowserPanel::newWindowController() {
    return new iPhotoWindowController(PhotoBrowserPanelBundleID::sharedBundleID().mainNibReference(), "MainWindow",
                                      &model());
}

XNibReference PhotoBrowserPanelBundleID::mainNibReference() const {
    // The function keeps a bare pointer to this bundle, so the bundle must live as long as the
    // reference is used. newWindowController takes it from the shared bundle, which is never
    // deleted.
    return [this](QDialog& window, std::string_view name) { BuildPhotoPanelWindow(window, name, *this); };
}

namespace {

// Maps icon types to files in the bundle. Two types may share a file, as "PLIC" and "PL4I" do;
// "PMIN" and "PMAX" are also command codes in DoCommand.
constexpr IconRegistrar::IconFile kIcons[] = {
    {"PLIC"_cc, "Library.svg"},   {"PUIC"_cc, "Album.svg"},      {"PSIC"_cc, "LastImport.svg"},
    {"PL4I"_cc, "Library.svg"},   {"PSAI"_cc, "SmartAlbum.svg"}, {"PSMI"_cc, "Month.svg"},
    {"PMIN"_cc, "ZoomMin.svg"},   {"PMAX"_cc, "ZoomMax.svg"},    {"P5BK"_cc, "Book.svg"},
    {"P5SS"_cc, "Slideshow.svg"}, {"PFLR"_cc, "Folder.svg"},     {"IPIC"_cc, "Photos.svg"},
};
iAppsBundleIcons gIcons(kIcons, kIconCreator);

}  // namespace

extern "C" int register_icons() {
    // Hands over the function that undoes the registration along with the icons.
    return gIcons.registerWith(PhotoBrowserPanelBundleID::sharedBundleID(), unregister_icons);
}

extern "C" void unregister_icons() {
    gIcons.unregister();
}

extern "C" void iAppsImportPanelClasses(std::vector<iAppsImportPanelClass>& classes) {
    // Adds to whatever the list already holds. The functions are passed, not called, so no icons
    // are registered until a panel is made.
    classes.push_back(
        {"PhotoBrowserPanel", &PhotoBrowserPanel::iAppsImportPanel, &PhotoBrowserPanel::sourceApplicationPresents});
}

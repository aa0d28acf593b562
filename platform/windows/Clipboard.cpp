/*
 * Turns each put into a full replacement of the clipboard's contents: the program's forms already
 * there are copied, the new one is added to the copy, and the copy is handed to the toolkit.
 * ClearClipboard starts such a set with no forms, and the getters read whatever the desktop holds
 * at that moment. All of them reach the clipboard through Clipboard(), which starts the toolkit
 * first.
 */
#include "platform/windows/Clipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "platform/windows/Application.h"

namespace platform {
namespace {

QClipboard& Clipboard() {
    StartApplication();
    return *QGuiApplication::clipboard();
}

const QMimeData& Contents() {
    static const QMimeData& nothing = *new QMimeData;
    const QMimeData* const contents = Clipboard().mimeData();
    return contents ? *contents : nothing;
}

// The forms put since the clipboard was cleared. Other programs only hear of a form when the whole is handed over anew.
struct OwnContents : QMimeData {};

// The cast tells the program's own contents from another program's. When another program has
// copied since, the result starts empty, so its forms do not mix with ours. The caller owns the
// result until setMimeData takes it over.
QMimeData* CopyOfOwnContents() {
    auto* const copy = new OwnContents;
    if (const auto* own = dynamic_cast<const OwnContents*>(&Contents())) {
        for (const QString& format : own->formats()) copy->setData(format, own->data(format));
        if (own->hasImage()) copy->setImageData(own->imageData());
    }
    return copy;
}

template <typename Change>
void AddForm(Change change) {
    QMimeData* const contents = CopyOfOwnContents();
    change(*contents);
    Clipboard().setMimeData(contents);
}

QString FormatOf(FourCC flavor) {
    return "application/x-crayonia-" + QString::number(flavor, 16);
}

Bytes BytesOf(const QByteArray& data) {
    return {data.begin(), data.end()};
}

}  // namespace

void ClearClipboard() {
    Clipboard().setMimeData(new OwnContents);
}

void PutClipboardFlavor(FourCC flavor, ByteSpan data) {
    const QByteArray copy(reinterpret_cast<const char*>(data.data()), std::ssize(data));
    AddForm([&](QMimeData& contents) { contents.setData(FormatOf(flavor), copy); });
}

std::optional<Bytes> GetClipboardFlavor(FourCC flavor) {
    // Asked first so that a form put with no bytes comes back as empty Bytes and not as nothing.
    if (!HasClipboardFlavor(flavor)) return std::nullopt;
    return BytesOf(Contents().data(FormatOf(flavor)));
}

bool HasClipboardFlavor(FourCC flavor) {
    return Contents().hasFormat(FormatOf(flavor));
}

void PutClipboardText(std::u16string_view text) {
    AddForm([&](QMimeData& contents) { contents.setText(QStringView(text).toString().replace('\r', '\n')); });
}

std::optional<std::u16string> GetClipboardText() {
    if (!HasClipboardText()) return std::nullopt;
    // Pairs go first: "a\r\nb" becomes "a\rb". Were single line feeds replaced first, the pair
    // would end as two carriage returns.
    return Contents().text().replace("\r\n", "\r").replace('\n', '\r').toStdU16String();
}

bool HasClipboardText() {
    return Contents().hasText();
}

void PutClipboardPicture(PixelView picture, bool hasAlpha) {
    QImage image(picture.width, picture.height, hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // Combined by OR, this leaves the pixels as they are when alpha counts, and otherwise sets
    // alpha to 255, as Format_RGB32 expects.
    const Pixel forcedAlpha = MakePixel(0, 0, 0, hasAlpha ? 0 : 255);
    for (int y = 0; y < image.height(); ++y)
        std::ranges::transform(picture.RowSpan(y), reinterpret_cast<Pixel*>(image.scanLine(y)),
                               [&](Pixel pixel) { return pixel | forcedAlpha; });
    AddForm([&](QMimeData& contents) { contents.setImageData(image); });
}

std::optional<Bytes> GetClipboardPicture() {
    const auto image = qvariant_cast<QImage>(Contents().imageData());
    QBuffer file;
    if (image.isNull() || !image.save(&file, "PNG")) return std::nullopt;
    return BytesOf(file.data());
}

bool HasClipboardPicture() {
    return Contents().hasImage();
}

}  // namespace platform

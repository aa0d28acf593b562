/*
 * Draws the resources that it has a viewer for as captioned tiles and packs them in rows on one
 * sheet of fixed width. Tiles indexes the whole set by type and id before it draws, because
 * sequences and dialogs need other resources, and then picks a viewer by type; a type without one
 * gives no tile. ContactSheet places the tiles before it creates the sheet, whose height follows
 * from them. The index holds views of the resources' bytes, so the resources must outlive it.
 */
#include "tools/ContentCompiler/driver/ContactSheet.h"

#include <QPainter>
#include <map>

#include "Gravix/Sources/ZFX/zfxResources.h"
#include "Tintora/Sources/Interface/widgets/ButtonRecord.h"
#include "Tintora/Sources/vDriver/vdAnimationFormat.h"
#include "platform/base/BigEndian.h"
#include "tools/ContentCompiler/media/Bitmaps.h"
#include "tools/ContentCompiler/media/Sound.h"
#include "tools/ContentCompiler/vector/FlashMovies.h"

namespace content {
namespace {

using platform::BigEndianReader;
using Tintora::vdFrameRecord;

constexpr int kSheetWidth = 1640;
constexpr int kGap = 10;
constexpr int kCaptionHeight = 16;
constexpr int kNarrowestTile = 64;
constexpr QRgb kPaper = 0xFF6E6A8A;
constexpr QRgb kMount = 0xFF9C98B4;
constexpr QRgb kKey = 0xFFFFF6E3;
constexpr QRgb kLip = 0xFFC9B99A;
constexpr QRgb kInk = 0xFF2B2550;
constexpr int kTextSize = 12;
constexpr int kWidestText = 360;

struct Tile {
    QString caption;
    QImage image;
};

using ResourceIndex = std::map<std::pair<FourCC, int>, ByteSpan>;

QImage ClearImage(int width, int height) {
    // At least one pixel each way, since a QPainter cannot paint on a null image, which is what an
    // empty size would give.
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage CursorImage(ByteSpan cursor) {
    constexpr std::size_t kFirstBitmap = 32;
    QImage image = DecodeBitmap(cursor.subspan(kFirstBitmap));
    // The hot spot lies at byte 2, ahead of the bitmap at byte 32. The mark is centred on it: a
    // hot spot at 5, 7 fills columns 4 to 6 and rows 6 to 8.
    const Point hotSpot = BigEndianReader(cursor, 2).ReadPoint();
    QPainter(&image).fillRect(hotSpot.x - 1, hotSpot.y - 1, 3, 3, Qt::magenta);
    return image;
}

QImage RegionImage(ByteSpan region) {
    BigEndianReader in(region, sizeof(FourCC));
    const Rect bounds = in.ReadRect();
    in.Skip(2);
    QImage image = ClearImage(bounds.Width(), bounds.Height());
    QPainter painter(&image);
    for (int left = in.U16(); left > 0; --left) {
        // The rectangles share the coordinates of the bounds, so they move by its corner: with
        // bounds starting at 10, a left edge of 14 is drawn at 4.
        const Rect rect = in.ReadRect().Offset(-bounds.TopLeft());
        painter.fillRect(rect.left, rect.top, rect.Width(), rect.Height(), Qt::black);
    }
    return image;
}

QImage SoundImage(ByteSpan sound) {
    constexpr std::size_t kFirstSample = 40;
    constexpr int kWidth = 120;
    constexpr int kHalfHeight = 24;
    QImage image = ClearImage(kWidth, 2 * kHalfHeight);
    QPainter painter(&image);
    BigEndianReader in(sound, kFirstSample);
    const std::size_t count = in.Remaining() / 2;
    for (std::size_t i = 0; i < count; ++i) {
        // The samples are spread over 120 columns whatever their number, and silence lies on row
        // 24. Of 1200 samples, number 605 falls in column 60; a value of 16384 rises by 12 rows,
        // to row 12.
        painter.drawPoint(static_cast<int>(i * kWidth / count), kHalfHeight - in.I16() * kHalfHeight / 0x8000);
    }
    return image;
}

// Whole scenes are shown smaller, since libraries have dozens.
QImage BitmapImage(ByteSpan bitmap) {
    constexpr QSize kCanvas(600, 452);
    // This is 1640 / 4 - 20 = 390. With the gap each tile takes 400, so four of them after the
    // left margin end at 1610, within the sheet.
    constexpr int kFourToARow = kSheetWidth / 4 - 2 * kGap;
    const QImage image = DecodeBitmap(bitmap);
    return image.size() == kCanvas ? image.scaledToWidth(kFourToARow, Qt::SmoothTransformation) : image;
}

QImage MovieImage(ByteSpan movie) {
    constexpr QSize kFrameSize(98, 98);
    constexpr int kFramesShown = 4;
    return FilmStrip(movie, kFrameSize, kFramesShown);
}

QFont SheetFont(int pixelSize) {
    QFont font("Andika");
    font.setPixelSize(pixelSize);
    return font;
}

// Lines of ink on a key-coloured card; a line that starts with a tab is greyed, as a disabled item is.
QImage TextImage(const QStringList& lines) {
    const QFontMetrics metrics(SheetFont(kTextSize));
    int width = 0;
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line.trimmed()));
    // A card is at most 360 wide plus a gap on each side; a longer line is cut with an ellipsis
    // when it is drawn below.
    QImage image = ClearImage(std::min(width, kWidestText) + 2 * kGap, metrics.lineSpacing() * lines.size() + kGap);
    image.fill(kKey);
    QPainter painter(&image);
    painter.setFont(SheetFont(kTextSize));
    for (int i = 0; i < lines.size(); ++i) {
        painter.setPen(QColor(lines[i].startsWith('\t') ? kLip : kInk));
        painter.drawText(QRect(kGap, kGap / 2 + i * metrics.lineSpacing(), kWidestText, metrics.lineSpacing()),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(lines[i].trimmed(), Qt::ElideRight, kWidestText));
    }
    return image;
}

// Before the first backslash: what a menu item or a dialog item shows.
QString Visible(const std::string& text) {
    return QString::fromStdString(text).section('\\', 0, 0);
}

QImage StringImage(ByteSpan string) {
    BigEndianReader in(string);
    return TextImage({QString::fromStdString(zfxReadText(in))});
}

QImage StringListImage(ByteSpan list) {
    QStringList lines;
    const QByteArray texts(reinterpret_cast<const char*>(list.data()) + 1, static_cast<qsizetype>(list.size()) - 1);
    // The first byte is the count and the texts after it are parted by zeros. When the last text
    // ends in a zero too, split gives one more, empty piece, which mid drops: a count of 2 keeps
    // the first two pieces.
    for (const QByteArray& text : texts.split('\0').mid(0, list.empty() ? 0 : list[0])) {
        lines << QString("%1. %2").arg(lines.size() + 1).arg(QString::fromUtf8(text));
    }
    return TextImage(lines);
}

QImage MenuBarImage(ByteSpan bar) {
    BigEndianReader in(bar);
    QStringList ids;
    // Checking Ok as well as the count ends the loop when the data is shorter than its count
    // claims.
    for (int count = in.I16(); count > 0 && in.Ok(); --count) ids << QString::number(in.I16());
    return TextImage({"menus " + ids.join(", ")});
}

QImage MenuImage(ByteSpan menu) {
    BigEndianReader in(menu);
    QStringList lines{QString::fromStdString(zfxReadText(in)).toUpper()};
    for (int count = in.U16(); count > 0 && in.Ok(); --count) {
        const QString item = Visible(zfxReadText(in));
        const int mark = in.I16();
        const bool enabled = in.U8() != 0;
        // The mark serves two purposes: the check mark puts a tick before the item, another value
        // but zero puts a submenu arrow after it, and zero adds nothing.
        const QString shown = mark == kMenuCheckMark ? "\u2713 " + item : mark != 0 ? item + "  \u25B8" : item;
        // The leading tab is the sign by which TextImage greys a line; it is trimmed off before
        // drawing.
        lines << (enabled ? shown : '\t' + shown);
    }
    return TextImage(lines);
}

// A dialog at its size, each item a frame with its title.
QImage DialogImage(ByteSpan dialog, const ResourceIndex& index) {
    BigEndianReader in(dialog);
    const Rect rect = zfxReadRect(in);
    in.Skip(2 + 8);
    const int itemsId = in.I16();
    const QString title = QString::fromStdString(zfxReadText(in));
    // The dialog's place on screen is dropped and its size kept, with a minimum that leaves room
    // for the title.
    QImage image = ClearImage(std::max(rect.Width(), kNarrowestTile), std::max(rect.Height(), kCaptionHeight));
    image.fill(kKey);
    QPainter painter(&image);
    painter.setFont(SheetFont(kTextSize - 1));
    painter.setPen(QColor(kInk));
    painter.drawText(image.rect().adjusted(0, 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop, title);
    const auto items = index.find({kItemListResource, itemsId});
    // The items live in a resource of their own. Without it the card still shows the size and the
    // title.
    if (items == index.end()) return image;
    BigEndianReader list(items->second);
    // The stored count is one less than the number of items, so a stored 2 means three items.
    for (int count = list.U16() + 1; count > 0 && list.Ok(); --count) {
        list.Skip(4);
        const Rect item = zfxReadRect(list);
        list.U8();
        const QString text = Visible(zfxReadText(list));
        // Each item starts at an even offset, so a text that ends at 23 is followed by one byte of
        // padding. Without this skip the later items would be read one byte off.
        if (list.Position() % 2) list.Skip(1);
        const QRect box(item.left, item.top, item.Width(), item.Height());
        painter.setPen(QColor(kLip));
        // A frame drawn with a one-pixel pen covers one pixel more than its rectangle each way,
        // hence the smaller box.
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.setPen(QColor(kInk));
        painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, text);
    }
    return image;
}

QImage PictureImage(const Tintora::ButtonPicture& picture, QRgb tint = 0) {
    QImage image(picture.rect.Width(), picture.rect.Height(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Pixel pixel = picture.pixels[static_cast<std::size_t>(y) * image.width() + x];
            // A tint replaces the colour and keeps the pixel's own alpha: 0x80FFFFFF tinted with
            // 0xFFE8453C becomes 0x80E8453C. Zero stands for no tint, so the pixel is copied as it
            // is.
            image.setPixel(x, y, tint ? (tint & 0xFFFFFF) | (pixel & 0xFF000000) : pixel);
        }
    }
    return image;
}

// The set as laid out on its screen: keys with their pictures and words, the paint in red.
QImage ButtonSetImage(ByteSpan set) {
    const std::optional<std::vector<Tintora::ButtonRecord>> buttons = Tintora::ReadButtonSet(set);
    if (!buttons || buttons->empty()) return TextImage({"(damaged)"});
    // Starting from the first button and not from an empty rectangle at the origin keeps the
    // extent tight around the set.
    Rect extent = buttons->front().rect;
    for (const Tintora::ButtonRecord& button : *buttons) extent = extent.Union(button.rect);
    QImage image = ClearImage(extent.Width(), extent.Height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Tintora::ButtonRecord& button : *buttons) {
        const Rect place = button.rect.Offset(-extent.TopLeft());
        // The key is shorter than its button by the lip's height. The same shape moved down by
        // that height is painted first, so just its lower edge shows under the key.
        const QRectF key(place.left, place.top, place.Width(), place.Height() - Tintora::kKeyLip);
        if (button.style == Tintora::ButtonStyle::kKey) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(kLip));
            painter.drawRoundedRect(key.translated(0, Tintora::kKeyLip), 8, 8);
            painter.setBrush(QColor(kKey));
            painter.drawRoundedRect(key, 8, 8);
        }
        // The icon keeps its own colours and the paint goes over it in red; a picture without
        // pixels is skipped.
        for (const auto& [picture, tint] : {std::pair{&button.icon, QRgb{0}}, {&button.paint, QRgb{0xFFE8453C}}}) {
            if (picture->pixels.empty()) continue;
            painter.drawImage(QPoint(place.left + picture->rect.left, place.top + picture->rect.top),
                              PictureImage(*picture, tint));
        }
        if (button.word.empty()) continue;
        // A word without a rectangle of its own gets the whole button. Both rectangles are
        // relative to the button's corner, which is added when drawing.
        const Rect word = button.wordRect.IsEmpty() ? Rect::At({}, button.rect.GetSize()) : button.wordRect;
        painter.setFont(SheetFont(button.wordSize));
        painter.setPen(QColor(kInk));
        painter.drawText(QRectF(place.left + word.left, place.top + word.top, word.Width(), word.Height() - 4),
                         Qt::AlignHCenter | Qt::AlignBottom, QString::fromStdString(button.word));
    }
    return image;
}

QImage StepImage(const vdFrameRecord& record, const vdFrameRecord::Command& cels, const ResourceIndex& index) {
    const int animation = record.animationId();
    // The frame set and the two registration resources must be in the index, since at throws
    // std::out_of_range for one that is missing.
    const ByteSpan frameSet = index.at({Tintora::kFrameSetType, animation});
    std::vector<std::pair<QPoint, QImage>> parts;
    QRect extent;
    for (int i = 0; i < cels.entryCount; ++i) {
        const auto [cel, offset] = record.entry(cels, i);
        const auto origin = [&, cel = cel](int id) {
            // The resource with the animation's id holds the horizontal origins and the next id
            // the vertical ones, as 16-bit values. The cel number indexes them directly, so cel 3
            // is read at byte 6.
            return BigEndianReader(index.at({Tintora::kRegistrationType, id}), cel * sizeof(std::int16_t)).I16();
        };
        // Cels count from 1 while this table starts with the first cel: cel 3 is found 8 bytes
        // after the header. The value there is an offset from the start of the frame set.
        BigEndianReader table(frameSet, Tintora::kFrameSetHeaderSize + (cel - 1) * sizeof(std::uint32_t));
        parts.emplace_back(QPoint(offset.x - origin(animation), offset.y - origin(animation + 1)),
                           DecodeBitmap(frameSet.subspan(table.U32())));
        extent |= QRect(parts.back().first, parts.back().second.size());
    }
    QImage image = ClearImage(extent.width(), extent.height());
    QPainter painter(&image);
    // Positions can be negative or far from zero, as offsets less origins, so they are moved to
    // make the extent's corner the image's origin.
    for (const auto& [position, part] : parts) painter.drawImage(position - extent.topLeft(), part);
    return image;
}

void AddSteps(Resource sequence, const ResourceIndex& index, std::vector<Tile>& tiles) {
    const vdFrameRecord record(sequence.data);
    int step = 0;
    record.forEachCommand([&](const vdFrameRecord::Command& command) {
        // The step number counts the commands that place cels and passes over the others, so
        // captions run 1, 2, 3 without gaps.
        if (command.op != vdFrameRecord::Op::kCels) return;
        tiles.push_back({QString("%1 / %2").arg(sequence.id).arg(++step), StepImage(record, command, index)});
    });
}

std::vector<Tile> Tiles(const std::vector<Resource>& resources) {
    static const std::map<FourCC, QImage (*)(ByteSpan)> kViewers{
        {kBitmapType, BitmapImage},     {kFlashType, MovieImage},     {"tCUR"_cc, CursorImage},
        {"MRGN"_cc, RegionImage},       {kSoundType, SoundImage},     {Tintora::kButtonSetType, ButtonSetImage},
        {kStringResource, StringImage}, {"STRL"_cc, StringListImage}, {kMenuBarResource, MenuBarImage},
        {kMenuResource, MenuImage},     {kIconResource, BitmapImage}};
    ResourceIndex index;
    // The index is complete before a tile is drawn, because a sequence may come before its frame
    // set and a dialog before its items.
    for (const Resource& resource : resources) index[{resource.type, resource.id}] = resource.data;

    std::vector<Tile> tiles;
    for (const Resource& resource : resources) {
        // Sequences and dialogs are handled apart from the table, whose viewers receive nothing
        // but the resource's own bytes.
        if (resource.type == vdFrameRecord::kResourceType) AddSteps(resource, index, tiles);
        if (resource.type == kDialogResource) {
            tiles.push_back({"DLOG " + QString::number(resource.id), DialogImage(resource.data, index)});
        }
        if (const auto viewer = kViewers.find(resource.type); viewer != kViewers.end()) {
            const QString type = QString::fromStdString(platform::FourCCToText(resource.type));
            tiles.push_back({type + ' ' + QString::number(resource.id), viewer->second(resource.data)});
        }
    }
    return tiles;
}

}  // namespace

QImage ContactSheet(const std::vector<Resource>& resources) {
    const std::vector<Tile> tiles = Tiles(resources);
    std::vector<QPoint> places;
    QPoint pen(kGap, kGap);
    int bottom = kGap;
    for (const Tile& tile : tiles) {
        const int width = std::max(tile.image.width(), kNarrowestTile) + kGap;
        // A tile that would pass the right edge starts a new row below the lowest tile so far. At
        // 1600, a tile 100 wide needs 1710, more than 1640, so it goes to the left margin.
        if (pen.x() + width > kSheetWidth) pen = {kGap, bottom};
        places.push_back(pen);
        pen.rx() += width;
        bottom = std::max(bottom, pen.y() + kCaptionHeight + tile.image.height() + kGap);
    }

    QImage sheet(kSheetWidth, bottom, QImage::Format_RGB32);
    sheet.fill(kPaper);
    QPainter painter(&sheet);
    painter.setFont(SheetFont(11));
    painter.setPen(Qt::white);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // A place is the top of the caption; the image starts 16 below it, and the text's baseline
        // lies 4 above the image.
        const QPoint corner = places[i] + QPoint(0, kCaptionHeight);
        painter.drawText(corner - QPoint(0, 4), tiles[i].caption);
        // The mount shows through the transparent parts, which makes the image's full size
        // visible.
        painter.fillRect(QRect(corner, tiles[i].image.size()), QColor(kMount));
        painter.drawImage(corner, tiles[i].image);
    }
    return sheet;
}

}  // namespace content

#include "tools/ContentCompiler/driver/ContactSheet.h"

#include <QPainter>
#include <map>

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

struct Tile {
    QString caption;
    QImage image;
};

using ResourceIndex = std::map<std::pair<FourCC, int>, ByteSpan>;

QImage ClearImage(int width, int height) {
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage CursorImage(ByteSpan cursor) {
    constexpr std::size_t kFirstBitmap = 32;
    QImage image = DecodeBitmap(cursor.subspan(kFirstBitmap));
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
        painter.drawPoint(static_cast<int>(i * kWidth / count), kHalfHeight - in.I16() * kHalfHeight / 0x8000);
    }
    return image;
}

// Whole scenes are shown smaller, since libraries have dozens.
QImage BitmapImage(ByteSpan bitmap) {
    constexpr QSize kCanvas(600, 452);
    constexpr int kFourToARow = kSheetWidth / 4 - 2 * kGap;
    const QImage image = DecodeBitmap(bitmap);
    return image.size() == kCanvas ? image.scaledToWidth(kFourToARow, Qt::SmoothTransformation) : image;
}

QImage MovieImage(ByteSpan movie) {
    constexpr QSize kFrameSize(98, 98);
    constexpr int kFramesShown = 4;
    return FilmStrip(movie, kFrameSize, kFramesShown);
}

QImage StepImage(const vdFrameRecord& record, const vdFrameRecord::Command& cels, const ResourceIndex& index) {
    const int animation = record.animationId();
    const ByteSpan frameSet = index.at({Tintora::kFrameSetType, animation});
    std::vector<std::pair<QPoint, QImage>> parts;
    QRect extent;
    for (int i = 0; i < cels.entryCount; ++i) {
        const auto [cel, offset] = record.entry(cels, i);
        const auto origin = [&, cel = cel](int id) {
            return BigEndianReader(index.at({Tintora::kRegistrationType, id}), cel * sizeof(std::int16_t)).I16();
        };
        BigEndianReader table(frameSet, Tintora::kFrameSetHeaderSize + (cel - 1) * sizeof(std::uint32_t));
        parts.emplace_back(QPoint(offset.x - origin(animation), offset.y - origin(animation + 1)),
                           DecodeBitmap(frameSet.subspan(table.U32())));
        extent |= QRect(parts.back().first, parts.back().second.size());
    }
    QImage image = ClearImage(extent.width(), extent.height());
    QPainter painter(&image);
    for (const auto& [position, part] : parts) painter.drawImage(position - extent.topLeft(), part);
    return image;
}

void AddSteps(Resource sequence, const ResourceIndex& index, std::vector<Tile>& tiles) {
    const vdFrameRecord record(sequence.data);
    int step = 0;
    record.forEachCommand([&](const vdFrameRecord::Command& command) {
        if (command.op != vdFrameRecord::Op::kCels) return;
        tiles.push_back({QString("%1 / %2").arg(sequence.id).arg(++step), StepImage(record, command, index)});
    });
}

std::vector<Tile> Tiles(const std::vector<Resource>& resources) {
    static const std::map<FourCC, QImage (*)(ByteSpan)> kViewers{{kBitmapType, BitmapImage},
                                                                 {kFlashType, MovieImage},
                                                                 {"tCUR"_cc, CursorImage},
                                                                 {"MRGN"_cc, RegionImage},
                                                                 {kSoundType, SoundImage}};
    ResourceIndex index;
    for (const Resource& resource : resources) index[{resource.type, resource.id}] = resource.data;

    std::vector<Tile> tiles;
    for (const Resource& resource : resources) {
        if (resource.type == vdFrameRecord::kResourceType) AddSteps(resource, index, tiles);
        if (const auto viewer = kViewers.find(resource.type); viewer != kViewers.end()) {
            const QString type = QString::fromStdString(platform::FourCCToString(resource.type));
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
        if (pen.x() + width > kSheetWidth) pen = {kGap, bottom};
        places.push_back(pen);
        pen.rx() += width;
        bottom = std::max(bottom, pen.y() + kCaptionHeight + tile.image.height() + kGap);
    }

    QImage sheet(kSheetWidth, bottom, QImage::Format_RGB32);
    sheet.fill(kPaper);
    QPainter painter(&sheet);
    QFont font("Andika");
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(Qt::white);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const QPoint corner = places[i] + QPoint(0, kCaptionHeight);
        painter.drawText(corner - QPoint(0, 4), tiles[i].caption);
        painter.fillRect(QRect(corner, tiles[i].image.size()), QColor(kMount));
        painter.drawImage(corner, tiles[i].image);
    }
    return sheet;
}

}  // namespace content

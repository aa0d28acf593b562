#include "tools/ContentCompiler/vector/LineArt.h"

#include <QPainter>
#include <QPainterPath>

#include "tools/ContentCompiler/vector/Fills.h"

namespace content {
namespace {

constexpr int kFineness = 4;    // Edges are found on a grid this much finer than the page,
constexpr int kLineRadius = 5;  // and widened there.
constexpr int kDarkestColor = 40;
constexpr std::size_t kSmallestArea = 10;
constexpr QRgb kInk = 0xFF000000;
constexpr QRgb kPaper = 0xFFFFFFFF;

QImage FlatColors(const Node& picture, const Sources& sources, QSize size) {
    QImage image(size * kFineness, QImage::Format_RGB32);
    image.fill(kPaper);
    QPainter painter(&image);
    for (const Fill& fill :
         CollectFills(picture, sources, QRectF({}, size), QTransform::fromScale(kFineness, kFineness))) {
        QPainterPath path;
        for (const QPolygonF& contour : fill.contours) path.addPolygon(contour);
        if (fill.color.alpha() == 255) painter.fillPath(path, fill.color);
    }
    return image;
}

void InkAround(QImage& page, QPoint fine) {
    constexpr int kReach = kLineRadius / kFineness + 1;
    for (int y = fine.y() / kFineness - kReach; y <= fine.y() / kFineness + kReach; ++y) {
        for (int x = fine.x() / kFineness - kReach; x <= fine.x() / kFineness + kReach; ++x) {
            const QPoint away = QPoint(x, y) * kFineness + QPoint(kFineness, kFineness) / 2 - fine;
            if (page.valid(x, y) && QPoint::dotProduct(away, away) <= kLineRadius * kLineRadius)
                page.setPixel(x, y, kInk);
        }
    }
}

// An area too small to aim at would stay behind as a white speck.
void InkSpecks(QImage& page) {
    QImage unseen = page.copy();
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            std::vector<QPoint> area;
            const auto visit = [&](QPoint at) {
                if (!unseen.valid(at) || unseen.pixel(at) != kPaper) return;
                unseen.setPixel(at, kInk);
                area.push_back(at);
            };
            visit({x, y});
            for (std::size_t i = 0; i < area.size(); ++i)
                for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                    visit(area[i] + step);
            if (area.size() >= kSmallestArea) continue;
            for (const QPoint at : area) page.setPixel(at, kInk);
        }
    }
}

}  // namespace

QImage RenderLineArt(const Node& picture, const Sources& sources, QSize size) {
    const QImage colors = FlatColors(picture, sources, size);
    QImage page(size, QImage::Format_ARGB32);
    page.fill(kPaper);
    for (int y = 1; y < colors.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(colors.scanLine(y));
        const auto* above = reinterpret_cast<const QRgb*>(colors.scanLine(y - 1));
        for (int x = 1; x < colors.width(); ++x) {
            if (row[x] != row[x - 1] || row[x] != above[x]) InkAround(page, {x, y});
            if (qGray(row[x]) < kDarkestColor) page.setPixel(x / kFineness, y / kFineness, kInk);
        }
    }
    InkSpecks(page);
    return page;
}

}  // namespace content

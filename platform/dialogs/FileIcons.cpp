#include "platform/dialogs/FileIcons.h"

#include <QPainter>
#include <QPixmap>

#include "platform/windows/Theme.h"

namespace platform {
namespace {

// Icons are drawn on a grid of 32 and kept at twice that.
constexpr int kGrid = 32;
constexpr int kScale = 2;
constexpr Pixel kFolderTab = 0xFFF0A020;
constexpr Pixel kCrayon = 0xFF8E63E0;

template <typename Draw>
QIcon MakeIcon(Draw draw) {
    QPixmap pixmap(kGrid * kScale, kGrid * kScale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(kScale, kScale);
    draw(painter);
    painter.end();
    return pixmap;
}

QPen Stroke(Pixel color, qreal width) {
    return {QColor(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

// With a sign made of these lines.
QIcon MakeFolder(const QList<QLine>& sign = {}) {
    return MakeIcon([&](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(kFolderTab));
        painter.drawRoundedRect(2, 4, 14, 12, 3, 3);
        painter.setBrush(QColor(theme::kChosen));
        painter.setPen(Stroke(kFolderTab, 1.5));
        painter.drawRoundedRect(3, 9, 26, 19, 3, 3);
        painter.setPen(Stroke(theme::kInk, 2.5));
        painter.drawLines(sign);
    });
}

QIcon MakeSheet() {
    return MakeIcon([](QPainter& painter) {
        painter.setPen(Stroke(theme::kLip, 1.5));
        painter.setBrush(QColor(theme::kPaper));
        painter.drawRoundedRect(5, 3, 22, 26, 3, 3);
        painter.setPen(Stroke(kCrayon, 2.5));
        painter.drawPolyline(QPolygon({{10, 15}, {17, 9}, {11, 22}, {21, 13}, {18, 23}, {22, 20}}));
    });
}

}  // namespace

FileIcons::FileIcons() : mFolder(MakeFolder()), mFile(MakeSheet()) {}

QIcon FileIcons::ParentFolder() {
    return MakeFolder({{16, 24, 16, 13}, {11, 18, 16, 13}, {21, 18, 16, 13}});
}

QIcon FileIcons::NewFolder() {
    return MakeFolder({{16, 14, 16, 24}, {11, 19, 21, 19}});
}

}  // namespace platform

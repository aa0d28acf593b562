/*
 * Paints the icons for folders, plain files, sounds and movies, and picks one for each item that
 * the file model asks about. Each picture goes through MakeIcon, which prepares a transparent
 * pixmap and a scaled painter and then runs the drawing function it was given. The folder pictures
 * share MakeFolder and differ only in the sign on the front, while the file pictures all start
 * from DrawSheet. The constructor paints its four icons once, and icon() only chooses among them.
 */
#include "platform/dialogs/FileIcons.h"

#include <algorithm>

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "platform/files/FileType.h"
#include "platform/windows/Theme.h"

namespace platform {
namespace {

// Icons are drawn on a grid of 32 and kept at twice that.
constexpr int kGrid = 32;
constexpr int kScale = 2;
constexpr Pixel kFolderTab = 0xFFF0A020;
constexpr Pixel kCrayon = 0xFF8E63E0;
constexpr Pixel kNote = 0xFF2F8FE0;
constexpr Pixel kFilm = 0xFFE0503C;

constexpr FourCC kSoundTypes[] = {"AIFF"_cc, "AIFC"_cc, "WAVE"_cc, "SND "_cc, "AU  "_cc, "ULAW"_cc,
                                  "Mp3 "_cc, "CDDA"_cc, "M4A "_cc, "M4B "_cc, "M4P "_cc};
constexpr FourCC kMovieTypes[] = {"MooV"_cc, "mpg4"_cc, "mpeg"_cc};

template <typename Draw>
QIcon MakeIcon(Draw draw) {
    // A new pixmap holds undefined pixels, so it is cleared first; what a drawing leaves uncovered
    // stays transparent.
    QPixmap pixmap(kGrid * kScale, kGrid * kScale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on a drawing thinks in grid units, pen widths included: a pen of 1.5 comes out 3
    // pixels wide.
    painter.scale(kScale, kScale);
    draw(painter);
    // The returned icon is made from the pixmap before the painter's destructor would run, so
    // painting has to end here.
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
        // Drawn first, because the front, which starts at 9, then covers all but the top 5 units
        // of the tab.
        painter.drawRoundedRect(2, 4, 14, 12, 3, 3);
        painter.setBrush(QColor(theme::kChosen));
        painter.setPen(Stroke(kFolderTab, 1.5));
        painter.drawRoundedRect(3, 9, 26, 19, 3, 3);
        painter.setPen(Stroke(theme::kInk, 2.5));
        painter.drawLines(sign);
    });
}

void DrawSheet(QPainter& painter) {
    painter.setPen(Stroke(theme::kLip, 1.5));
    painter.setBrush(QColor(theme::kPaper));
    painter.drawRoundedRect(5, 3, 22, 26, 3, 3);
}

// A sheet with a crayon's scribble: any file.
QIcon MakeSheet() {
    return MakeIcon([](QPainter& painter) {
        DrawSheet(painter);
        painter.setPen(Stroke(kCrayon, 2.5));
        painter.drawPolyline(QPolygon({{10, 15}, {17, 9}, {11, 22}, {21, 13}, {18, 23}, {22, 20}}));
    });
}

// A sheet with two notes joined by a beam: a sound.
QIcon MakeSound() {
    return MakeIcon([](QPainter& painter) {
        DrawSheet(painter);
        painter.setPen(Stroke(kNote, 2.5));
        painter.drawLine(QLineF(14, 21, 14, 10));
        painter.drawLine(QLineF(22, 19, 22, 8));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(kNote));
        // The beam reaches the outer edges of both stems: 14 - 1.25 = 12.75 and 22 + 1.25 = 23.25.
        painter.drawPolygon(QPolygonF({{12.75, 8.5}, {23.25, 6.5}, {23.25, 10}, {12.75, 12}}));
        painter.drawEllipse(QPointF(11.5, 21.5), 3.5, 2.75);
        painter.drawEllipse(QPointF(19.5, 19.5), 3.5, 2.75);
    });
}

// A sheet with a strip of film, holes down both sides: a movie.
QIcon MakeMovie() {
    return MakeIcon([](QPainter& painter) {
        DrawSheet(painter);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(kFilm));
        painter.drawRoundedRect(QRectF(9, 7, 14, 18), 1.5, 1.5);
        painter.setBrush(QColor(theme::kPaper));
        for (const qreal y : {9.0, 13.0, 17.0, 21.0}) {
            painter.drawRect(QRectF(10, y, 2, 2));
            painter.drawRect(QRectF(20, y, 2, 2));
        }
        painter.setBrush(QColor(theme::kChosen));
        painter.drawRect(QRectF(13.5, 9, 5, 5.5));
        painter.drawRect(QRectF(13.5, 17.5, 5, 5.5));
    });
}

}  // namespace

FileIcons::FileIcons() : mFolder(MakeFolder()), mFile(MakeSheet()), mSound(MakeSound()), mMovie(MakeMovie()) {}

QIcon FileIcons::icon(const QFileInfo& item) const {
    // Tested before the name, so a folder whose name ends like a sound's is still a folder.
    if (item.isDir()) return mFolder;
    const FourCC type = FileTypeOfName(item.fileName().toStdString());
    if (std::ranges::find(kSoundTypes, type) != std::end(kSoundTypes)) return mSound;
    if (std::ranges::find(kMovieTypes, type) != std::end(kMovieTypes)) return mMovie;
    return mFile;
}

QIcon FileIcons::ParentFolder() {
    // An arrow pointing up: a stem and two strokes that meet at its top, 16, 13.
    return MakeFolder({{16, 24, 16, 13}, {11, 18, 16, 13}, {21, 18, 16, 13}});
}

QIcon FileIcons::NewFolder() {
    return MakeFolder({{16, 14, 16, 24}, {11, 19, 21, 19}});
}

}  // namespace platform

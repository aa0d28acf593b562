// The picture description that every kind shares.
#pragma once

#include <QColor>
#include <QImage>

#include "Gravix/BasicTypes.h"
#include "tools/ContentCompiler/manifest/Node.h"
#include "tools/ContentCompiler/media/Sources.h"

class QPainter;

namespace content {

// Straight (not premultiplied) ARGB, of the picture's own "size" or else of `fallback`.
QImage RenderPicture(const Node& picture, const Sources& sources, QSize fallback = {});

// Everything but "opacity", "grey" and "tint" reaches the painter as paths.
void PaintPicture(QPainter& painter, const Node& picture, const Sources& sources, const QRectF& box);

// Where "at", "center" and "size" put a layer.
QRectF LayerBox(const Node& layer, const QRectF& parent);

bool PaintsSomething(const Node& picture);

QColor ReadColor(const Node& color);
QSize ReadSize(const Node& size);
// (0, 0) when absent.
Point ReadPoint(const Node& point);
// From [x, y, width, height].
Rect ReadRect(const Node& rect);

}  // namespace content

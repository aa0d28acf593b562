// A picture as solid areas of colour, which is all that a Flash shape can hold.
#pragma once

#include <QColor>
#include <QPolygonF>
#include <QTransform>
#include <vector>

#include "tools/ContentCompiler/manifest/Node.h"
#include "tools/ContentCompiler/media/Sources.h"

namespace content {

struct Fill {
    QColor color;
    QList<QPolygonF> contours;  // Closed, and filled by the even-odd rule.
};

// From back to front. Strokes become areas, and a gradient takes its middle colour. Curves are flattened to within
// about half a unit of what `toUnits` maps onto.
std::vector<Fill> CollectFills(const Node& picture, const Sources& sources, const QRectF& box,
                               const QTransform& toUnits);

}  // namespace content

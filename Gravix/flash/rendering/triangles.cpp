#include "Gravix/flash/rendering/triangles.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>

#include "platform/graphics/OpenGL.h"

namespace swf {
namespace {

constexpr int kThinnestLine = 25;
// How far, in twips, a filled outline may stray from the shape's own: a tenth of a pixel at the size a movie is made
// for. The content's curves come as many short lines, most of which add triangles that nobody could see.
constexpr double kFlatness = 2;

using Vertex = std::array<GLdouble, 3>;

struct tessData {
    std::deque<Vertex> pool;  // The tessellator keeps pointers into it.
    triangleList triangles;
    bool failed = false;
};

void onVertex(const GLdouble* vertex, tessData* data) {
    data->triangles.push_back({vertex[0], vertex[1]});
}

void onCombine(const GLdouble* at, void**, const GLfloat*, void** made, tessData* data) {
    *made = data->pool.emplace_back(Vertex{at[0], at[1], 0}).data();
}

void onError(GLenum, tessData* data) {
    data->failed = true;
}

// Merely asking for edge flags makes the tessellator give separate triangles.
void onEdgeFlag(GLboolean, tessData*) {}

double distanceFromLine(point p, point a, point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    if (length == 0) return std::hypot(p.x - a.x, p.y - a.y);
    return std::abs((p.x - a.x) * dy - (p.y - a.y) * dx) / length;
}

// Marks the points between `from` and `to` that stray more than kFlatness from the line between the kept ones.
void keepStrayPoints(const contour& points, std::size_t from, std::size_t to, std::vector<bool>& keep) {
    std::vector<std::pair<std::size_t, std::size_t>> spans{{from, to}};
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        std::size_t farthest = first;
        double most = kFlatness;
        for (std::size_t i = first + 1; i < last; ++i) {
            const double away = distanceFromLine(points[i], points[first], points[last]);
            if (away > most) {
                most = away;
                farthest = i;
            }
        }
        if (farthest == first) continue;
        keep[farthest] = true;
        spans.push_back({first, farthest});
        spans.push_back({farthest, last});
    }
}

}  // namespace

contour simplified(const contour& points) {
    if (points.size() < 4) return points;
    // Closed, and split in two at the point farthest from the first, so that neither half runs from a point back to
    // itself and both ends stay.
    contour closed = points;
    closed.push_back(points.front());
    const auto away = [&](point p) { return std::hypot(p.x - points[0].x, p.y - points[0].y); };
    const std::size_t middle = std::ranges::max_element(points, {}, away) - points.begin();
    std::vector<bool> keep(closed.size(), false);
    keep[0] = keep[middle] = true;
    keepStrayPoints(closed, 0, middle, keep);
    keepStrayPoints(closed, middle, points.size(), keep);
    contour kept;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (keep[i]) kept.push_back(points[i]);
    return kept;
}

triangleList tessellate(const std::vector<contour>& contours) {
    const platform::OpenGL& gl = *platform::OpenGL::Load();
    if (!gl.gluNewTess) return {};
    const std::unique_ptr<GLUtesselator, decltype(gl.gluDeleteTess)> tessellator(gl.gluNewTess(), gl.gluDeleteTess);
    GLUtesselator* const tess = tessellator.get();
    gl.gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(onVertex));
    gl.gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(onCombine));
    gl.gluTessCallback(tess, GLU_TESS_ERROR_DATA, reinterpret_cast<_GLUfuncptr>(onError));
    gl.gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<_GLUfuncptr>(onEdgeFlag));
    gl.gluTessNormal(tess, 0, 0, 1);

    tessData data;
    gl.gluTessBeginPolygon(tess, &data);
    for (const contour& outline : contours) {
        gl.gluTessBeginContour(tess);
        for (const point p : simplified(outline)) {
            GLdouble* vertex = data.pool.emplace_back(Vertex{1.0 * p.x, 1.0 * p.y, 0}).data();
            gl.gluTessVertex(tess, vertex, vertex);
        }
        gl.gluTessEndContour(tess);
    }
    gl.gluTessEndPolygon(tess);
    return data.failed ? triangleList() : std::move(data.triangles);
}

triangleList widen(const std::vector<contour>& lines, int width) {
    triangleList triangles;
    for (const contour& points : lines)
        for (std::size_t i = 1; i < points.size(); ++i) {
            const double x0 = points[i - 1].x, y0 = points[i - 1].y, x1 = points[i].x, y1 = points[i].y;
            const double length = std::hypot(x1 - x0, y1 - y0);
            if (length == 0) continue;
            const double scale = std::max(width, kThinnestLine) / 2.0 / length;
            const double dx = (y0 - y1) * scale, dy = (x1 - x0) * scale;
            const platform::PointF a{x0 + dx, y0 + dy}, b{x0 - dx, y0 - dy}, c{x1 + dx, y1 + dy}, d{x1 - dx, y1 - dy};
            triangles.insert(triangles.end(), {a, b, c, b, c, d});
        }
    return triangles;
}

}  // namespace swf

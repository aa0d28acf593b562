#include "Gravix/flash/rendering/triangles.h"

#include <cmath>
#include <deque>
#include <memory>

#include "platform/graphics/OpenGL.h"

namespace swf {
namespace {

constexpr int kThinnestLine = 25;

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

}  // namespace

triangleList tessellate(const std::vector<contour>& contours) {
    const platform::OpenGL& gl = *platform::OpenGL::Load();
    const std::unique_ptr<GLUtesselator, decltype(gl.gluDeleteTess)> tessellator(gl.gluNewTess(), gl.gluDeleteTess);
    GLUtesselator* const tess = tessellator.get();
    gl.gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(onVertex));
    gl.gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(onCombine));
    gl.gluTessCallback(tess, GLU_TESS_ERROR_DATA, reinterpret_cast<_GLUfuncptr>(onError));
    gl.gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<_GLUfuncptr>(onEdgeFlag));
    gl.gluTessNormal(tess, 0, 0, 1);

    tessData data;
    gl.gluTessBeginPolygon(tess, &data);
    for (const contour& points : contours) {
        gl.gluTessBeginContour(tess);
        for (const point p : points) {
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

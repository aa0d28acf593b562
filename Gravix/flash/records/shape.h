#pragma once

// Shapes and their styles. `version` is that of the defining tag: 0 for a glyph, else 1 to 3; colours have alpha in 3.

#include <optional>
#include <variant>
#include <vector>

#include "Gravix/flash/streams/stream.h"
#include "platform/graphics/Image.h"

namespace swf {

struct gradientStop {
    std::uint8_t ratio = 0;
    swf::color color;

    friend bool operator==(const gradientStop&, const gradientStop&) = default;
};
using gradient = std::vector<gradientStop>;

struct fillStyle {
    enum class kind : std::uint8_t {
        kSolid = 0x00,
        kLinear = 0x10,
        kRadial = 0x12,
        kTiledBitmap = 0x40,
        kClippedBitmap = 0x41,
        // Only the colour exchange table has these. They take their place from the shape's bounds.
        kFittedLinear = 0xF0,
        kFittedRadial = 0xF1,
        kStretchedImage = 0xF2,
        kTiledImage = 0xF3,
    };

    kind type = kind::kSolid;
    swf::color color;
    swf::matrix matrix;
    gradient stops;
    int bitmapId = 0;
    platform::Image image;

    bool usesBitmap() const { return type == kind::kTiledBitmap || type == kind::kClippedBitmap; }
    friend bool operator==(const fillStyle&, const fillStyle&) = default;
};

struct lineStyle {
    int width = 0;
    swf::color color;

    friend bool operator==(const lineStyle&, const lineStyle&) = default;
};

struct styleTables {
    std::vector<fillStyle> fillStyles;
    std::vector<lineStyle> lineStyles;

    friend bool operator==(const styleTables&, const styleTables&) = default;
};

// Edges are distances from the point before; a move names a point of the shape.
struct straightEdge {
    point delta;

    friend bool operator==(const straightEdge&, const straightEdge&) = default;
};

struct curvedEdge {
    point control;
    point anchor;  // From the control point.

    friend bool operator==(const curvedEdge&, const curvedEdge&) = default;
};

// Styles count from 1; 0 is none.
struct styleChange {
    std::optional<point> moveTo;
    std::optional<int> fillStyle0;
    std::optional<int> fillStyle1;
    std::optional<int> lineStyle;
    std::optional<styleTables> newStyles;

    friend bool operator==(const styleChange&, const styleChange&) = default;
};

using shapeRecord = std::variant<straightEdge, curvedEdge, styleChange>;

struct shape {
    styleTables styles;
    std::vector<shapeRecord> records;

    friend bool operator==(const shape&, const shape&) = default;
};

gradient readGradient(stream& in, bool withAlpha);
void writeGradient(stream& out, bool withAlpha, const gradient& stops);

// A glyph has no styles in the file; it is read with the one fill that its records name.
shape readShape(stream& in, int version);
void writeShape(stream& out, int version, const shape& outline);

// A rectangle with one corner at the origin.
shape rectangleShape(std::int32_t width, std::int32_t height, const fillStyle& fill);
// Whether the edges of each fill meet end to end in closed contours, as drawing programs make them. Renderers leave out
// the edges that close nothing.
bool fillsClose(const shape& outline);

}  // namespace swf

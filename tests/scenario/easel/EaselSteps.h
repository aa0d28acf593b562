// What the easel's scenarios have in common.
#pragma once

#include <algorithm>

#include "Tintora/application/RApplication.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/easel/RCanvas.h"
#include "Tintora/easel/REasel.h"
#include "tests/support/scenario/Scenario.h"

namespace test {

inline constexpr Pixel kPaperWhite = 0xFFFFFF;
inline constexpr Pixel kFirstGreen = 0x55C66C;

inline Tintora::RPage& Page() {
    return *Tintora::App().GetCurrentPage();
}

inline platform::Image Picture() {
    return Screenshot(Tintora::GetCanvasRect());
}

// The default area is worked out anew at each call, so it follows the canvas as it then is.
inline int PaintedPixels(const Rect& area = Tintora::GetCanvasRect()) {
    int count = 0;
    // Transform serves only to visit the pixels: each is handed back unchanged, and adds 1 to the
    // count if it isn't white.
    Screenshot(area).View().Transform([&count](Pixel p) {
        count += RgbOf(p) != kPaperWhite;
        return p;
    });
    return count;
}

// A short line, by which a picture can be told again.
inline void DrawMark(int row = 50) {
    Drag(OnCanvas(40, row), OnCanvas(80, row));
}

// Looks halfway along the line that DrawMark draws from 40 to 80, so both need the same row.
inline bool HasMark(int row = 50) {
    return PixelAt(OnCanvas(60, row)) != kPaperWhite;
}

inline void SaveAs(const std::string& name) {
    Menu("Save As…");
    ChooseFile(name);
}

}  // namespace test

/*
 * Draws the chosen gradient with OpenGL into mFrame, an image as large as the canvas, and copies
 * the fill's box back to the source port. Activation loads the records and attaches the surface to
 * the frame; after that each fill only reuses them. A radial gradient goes through mCircle,
 * prepared once a fill, while a linear one is worked out afresh at each pointer position.
 */
#include "Tintora/tools/fills/RGradientFill.h"

#include <algorithm>
#include <cmath>

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Utility/ResourceLoading.h"
#include "platform/graphics/OpenGL.h"

namespace Tintora {
namespace {

using Kind = GradientRecord::Kind;

// Position 50 goes to `middle`, while 0 and 100 stay at the ends. Both it and the result run from 0 to 1.
double PlaceStop(int position, double middle) {
    // With `middle` at 0.2, position 25 has share 0.5 and lands at 0.1, while position 75 has
    // share 1.5 and lands halfway from 0.2 to 1, at 0.6. A `middle` of 1.5, from a pointer past
    // the far end, would put position 50 at 1.5, and the cap holds it at 1.
    const double share = position / 50.0;
    return std::min(share <= 1 ? share * middle : std::lerp(middle, 1.0, share - 1), 1.0);
}

void DrawLinear(const platform::OpenGL& gl, const GradientRecord& gradient, Point pointer, const Rect& box) {
    const bool across = gradient.kind == Kind::kAcross;
    const double start = across ? box.left : box.top;
    const double length = across ? box.Width() : box.Height();
    // The length is at least 1, because RFill gives up on an empty box before it renders.
    const double middle = ((across ? pointer.x : pointer.y) - start) / length;

    gl.glBegin(GL_QUAD_STRIP);
    for (const auto& [position, color] : gradient.stops) {
        const double place = PlaceStop(position, middle);
        const double at = start + place * length;
        gl.glColor4ub(RedOf(color), GreenOf(color), BlueOf(color), AlphaOf(color));
        gl.glVertex2d(across ? at : box.left, across ? box.top : at);
        gl.glVertex2d(across ? at : box.right, across ? box.bottom : at);
        // The strip has reached the far end, and later stops would only pile up on the same line.
        if (place >= 1) break;
    }
    gl.glEnd();
}

}  // namespace

RGradientFill::RGradientFill() : RFill(tool::kFillGradient) {}
// Defined here because the header only declares OpenGLSurface, and unique_ptr needs the whole type
// to delete it.
RGradientFill::~RGradientFill() = default;

ToolResult RGradientFill::ActivateInRegion(dcPortID port, const dcRegion& region) {
    const ToolResult result = RFill::ActivateInRegion(port, region);
    LoadGradients();
    // Replaces the old surface before mFrame is assigned, so that none stays attached to an image
    // that is gone.
    mSurface = std::make_unique<platform::OpenGLSurface>();
    mFrame = platform::Image(mClipBounds.GetSize());
    // Without a surface RenderSource leaves the source as the saved picture, and the fill changes
    // nothing.
    if (!mSurface->Attach(mFrame.View())) mSurface.reset();
    return result;
}

void RGradientFill::LoadGradients() {
    mGradients =
        GradientRecord::ReadAll(LoadResourceHandle(GradientRecord::kResourceType, GradientRecord::kResourceID));
}

const GradientRecord* RGradientFill::GetGradient() const {
    // Ids count up from the resource's own: 21300 is the first record and 21302 the third.
    const int index = mPatternID - GradientRecord::kResourceID;
    return index >= 0 && index < std::ssize(mGradients) ? &mGradients[index] : nullptr;
}

void RGradientFill::PrepareSource(Point /*press*/, const Rect& box) {
    const GradientRecord* gradient = GetGradient();
    if (!gradient || gradient->kind != Kind::kRadial) return;
    mCircle.Setup(box);
    mCircle.SetStops(*gradient);
}

void RGradientFill::RenderSource(Point pointer, const Rect& box) {
    const GradientRecord* gradient = GetGradient();
    if (!gradient || !mSurface || !mSurface->MakeCurrent()) return;
    const PixelView source = dcGetPixels(dcGetCurrentPort()).Crop(box);
    const PixelView frame = mFrame.View();
    // What the gradient leaves uncovered must still show the picture, not the remains of an
    // earlier fill.
    platform::CopyPixels(frame.Crop(box), source);

    const platform::OpenGL& gl = *platform::OpenGL::Load();
    gl.glViewport(0, 0, frame.width, frame.height);
    gl.glMatrixMode(GL_PROJECTION);
    gl.glLoadIdentity();
    // One unit is one pixel and y runs downwards, so canvas coordinates serve as vertices
    // unchanged.
    gl.glOrtho(0, frame.width, frame.height, 0, -1, 1);
    // ReadAll lets through kinds outside the enum, and for those neither branch draws.
    if (gradient->kind == Kind::kRadial) {
        mCircle.SetFocus(pointer);
        mCircle.Draw(gl);
    } else if (gradient->kind == Kind::kDownwards || gradient->kind == Kind::kAcross) {
        DrawLinear(gl, *gradient, pointer, box);
    }
    platform::CopyPixels(source, frame.Crop(box));
}

}  // namespace Tintora

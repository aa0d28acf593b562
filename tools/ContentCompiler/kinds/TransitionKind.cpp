// An effect file, and icons that are frames of the transition itself.

#include "Gravix/graphics/effects/EffectDescription.h"
#include "Gravix/graphics/effects/TransitionKernels.h"
#include "tools/ContentCompiler/driver/Kind.h"
#include "tools/ContentCompiler/media/Bitmaps.h"
#include "tools/ContentCompiler/media/Picture.h"

namespace content {
namespace {

// The view borrows the image's memory, so the image must outlive it and not be reallocated
// meanwhile. Giving the width as the row length in pixels relies on rows without padding, as in
// Qt's 32-bit formats.
PixelView ViewOf(QImage& image) {
    return {reinterpret_cast<Pixel*>(image.bits()), image.width(), image.height(), image.width()};
}

// Drawn large and then shrunk, for smooth edges.
QImage RenderIcon(const EffectDescription& effect, float progress, const Node& icon, const Sources& sources) {
    // An icon of 32 by 32 is drawn at 128 by 128, so each final pixel draws on a block of 16.
    constexpr int kEnlargement = 4;
    const QSize size = ReadSize(icon["size"]);
    QImage from = RenderPicture(icon["from"], sources, size * kEnlargement);
    QImage to = RenderPicture(icon["to"], sources, size * kEnlargement);
    // The frame copies the size and format of the first picture, since the transition writes into
    // it through the same kind of view.
    QImage frame(from.size(), from.format());
    if (!RenderTransition(effect, ViewOf(from), ViewOf(to), progress, ViewOf(frame)))
        icon.Fail("pictures differ in size");
    // Scaling may return another format, so the conversion comes last.
    return frame.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32);
}

// The kernel is checked before anything is added to the output. The icons share one "moment",
// halfway through at 0.5 unless the entry says otherwise, and use the very effect that goes into
// the file.
void CompileTransition(const Node& entry, const Sources& sources, Output& output) {
    const EffectDescription effect{entry["kernel"].FourCharacterCode(), entry["angle"].Int(0), entry["count"].Int(1),
                                   entry["softness"].Int(0)};
    if (!IsTransitionKernel(effect.type)) entry["kernel"].Fail("no such kernel");
    output.files.push_back({entry["path"].Text(), effect.ToContainer()});
    const auto progress = static_cast<float>(entry["moment"].Number(0.5));
    for (const Node& icon : entry["icons"].Items())
        output.Add(kBitmapType, icon["id"].Int(), EncodeBitmap(RenderIcon(effect, progress, icon, sources)));
}

const Kind kTransition("transition", CompileTransition);

}  // namespace
}  // namespace content

// Collects the cels and sequences that one entry adds to an animation.
#pragma once

#include <QImage>
#include <optional>

#include "Tintora/Sources/vDriver/vdFrameRecord.h"
#include "tools/ContentCompiler/driver/Output.h"

namespace content {

struct Step {
    std::vector<Tintora::vdFrameRecord::Entry> cels;  // none: the last ones stay
    std::optional<int> period;
    std::optional<int> soundId;
    std::optional<int> notice;
    std::optional<int> tag;
    bool waitForSound = false;
};

class AnimationBuilder {
public:
    explicit AnimationBuilder(int animationId) : mPiece{animationId} {}

    // Each returns the cel's number for AddSequence.
    int AddCel(const QImage& image, Point origin = {});
    int AddInvisibleCel(Size size);
    // Like AddCel, unless the same cel is already there.
    int ShareCel(const QImage& image, Point origin = {});
    int CelCount() const { return static_cast<int>(mPiece.cels.size()); }

    void AddSequence(int id, Point at, const std::vector<Step>& steps);

    // With `keepsNumbers` these cels come first in the animation.
    void Finish(Output& output, bool keepsNumbers = false);

private:
    AnimationPiece mPiece;
};

Bytes EmptySequence(int animationId);

}  // namespace content

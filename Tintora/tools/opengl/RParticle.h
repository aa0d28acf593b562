// A fountain of sparks seen from above. They turn from the opposite of the child's colour to that colour, fly on after
// the release, and leave a dot where they die.
#pragma once

#include <vector>

#include "Gravix/graphics/dcScopes.h"
#include "Tintora/application/RInputObject.h"
#include "Tintora/tools/opengl/RGLTool.h"

namespace Tintora {

class RParticle : public RGLTool {
public:
    RParticle();

    ToolResult ActivateInRegion(dcPortID port, const dcRegion& region) override;
    // Ends all sparks. While any live, each step paints the saved picture over the canvas.
    void PrepareStroke() override;
    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override;
    void Track(Point point, dcRegion& dirty) override;

protected:
    // Half the fountain's opening, in degrees.
    void InitSizes() override { mSizePresets = {5, 10, 50}; }

private:
    using Triple = std::array<float, 3>;

    struct Particle {
        Triple position{};
        Triple velocity{};
        Triple color{};
        Triple colorStep{};
        int life = 0;
    };

    struct Animator : RInputObject {
        explicit Animator(RParticle& owner) : tool(owner) {}
        void Idle(std::uint32_t now) override;
        RParticle& tool;
        std::uint32_t lastStepTime = 0;
    };

    void Emit(Point point);
    void AddParticle(Point point);
    void Animate();
    // False for a particle that has died, and left its dot in the current port.
    static bool UpdateParticle(Particle& particle);
    void DrawParticles() const;

    std::vector<Particle> mParticles;  // Never beyond its first capacity.
    dcOwnedPort mSavedPort;            // The picture without the sparks that still fly.
    std::uint32_t mLastBurstTime = 0;
    Animator mAnimator{*this};
};

}  // namespace Tintora

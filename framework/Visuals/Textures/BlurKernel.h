#pragma once

#include <vector>

#include "framework/Visuals/Textures/GaussianBlur.h"

namespace Corvand::Visuals {

/// The measures that follow from a blur size, in pixels.
struct BlurRadius {
    static constexpr float SigmasPerRadius = 2.57f;

    float Radius;
    int Reach;  ///< The radius rounded up.
    float Sigma;

    explicit BlurRadius(float blurSize)
        : Radius(blurSize + 0.495f), Reach(Engine::CeilToInt(Radius)), Sigma(Radius / SigmasPerRadius) {}
};

struct BlurSample {
    Engine::Vec2i Offset;
    int Weight = 0;  ///< Up to GaussianBlur::blurForceOne.
};

/// The samples of a grid with up to `steps` on each side of the centre (below 1: every pixel). The centre comes first;
/// the others follow row by row, wrapping around.
std::vector<BlurSample> BuildBlurKernel(GaussianBlur::BlurTypes type, const BlurRadius& radius, int steps);

}  // namespace Corvand::Visuals

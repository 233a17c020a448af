/*
 * Builds the list of pixel offsets and integer weights that a sparse blur sums over. WeightAt
 * gives the raw weight for a blur type, and BuildBlurKernel spreads a grid over the reach, drops
 * samples without weight and scales the rest so that the centre gets blurForceOne.
 */
#include "framework/Visuals/Textures/BlurKernel.h"

#include <algorithm>

namespace Corvand::Visuals {
namespace {

float WeightAt(GaussianBlur::BlurTypes type, const BlurRadius& blur, const Engine::Vec2i& offset) {
    const auto squaredDistance = static_cast<float>(offset.x * offset.x + offset.y * offset.y);
    if (type == GaussianBlur::BlurTypes::Distance) {
        if (squaredDistance > blur.Radius * blur.Radius) return 0;
        return std::min((blur.Radius - std::sqrt(squaredDistance)) / blur.Radius, 1.0f);
    }
    if (type == GaussianBlur::BlurTypes::Gaussian) {
        const float spread = 2 * blur.Sigma * blur.Sigma;
        return std::exp(-squaredDistance / spread) / (Engine::Pi * spread);
    }
    return 1;
}

}  // namespace

std::vector<BlurSample> BuildBlurKernel(GaussianBlur::BlurTypes type, const BlurRadius& radius, int steps) {
    const int count = steps >= 1 ? std::min(radius.Reach, steps) : radius.Reach;
    // Every type is heaviest at its centre.
    const float heaviest = WeightAt(type, radius, {});

    std::vector<BlurSample> kernel;
    for (int row = -count; row <= count; ++row) {
        for (int column = -count; column <= count; ++column) {
            // Stretches the grid over the full width. A blur size of 2 gives radius 2.495 and
            // reach 3; with one step the offsets are -2, 0 and 2. For Distance the corners fall
            // outside the radius, and the four side samples weigh 203 of 1024.
            const Engine::Vec2i offset = Engine::Vec2i(column, row) * (2 * radius.Reach + 1) / (2 * count + 1);
            const float weight = WeightAt(type, radius, offset);
            if (weight > 0)
                kernel.push_back({offset, Engine::FloorToInt(weight / heaviest * GaussianBlur::blurForceOne)});
        }
    }
    std::rotate(kernel.begin(), std::ranges::find(kernel, Engine::Vec2i(), &BlurSample::Offset), kernel.end());
    return kernel;
}

}  // namespace Corvand::Visuals

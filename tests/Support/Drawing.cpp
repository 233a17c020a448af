/*
 * Attaches a Drawing's graphics to the current render system for as long as it lives, so that
 * tests can capture the screen and compare its pixels. The destructor detaches whatever is
 * attached, so keep one Drawing at a time.
 */
#include "tests/Support/Drawing.h"

#include <fmt/format.h>

#include "engine/Rendering/RenderSystem.h"

void Engine::PrintTo(const Color32& color, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", color.R, color.G, color.B, color.A);
}

namespace Testing {
namespace {

MATCHER_P4(IsNearColor, red, green, blue, tolerance, fmt::format("({}, {}, {}) ± {}", red, green, blue, tolerance)) {
    // The worst channel decides, and alpha is ignored: with tolerance 2, 250 matches 252 but not
    // 253.
    return std::max({std::abs(arg.R - red), std::abs(arg.G - green), std::abs(arg.B - blue)}) <= tolerance;
}

}  // namespace

Drawing::Drawing() {
    Engine::RenderSystem::Current().Attach(&mGraphics);
}

Drawing::~Drawing() {
    Engine::RenderSystem::Current().Attach(nullptr);
}

Engine::Image Drawing::Draw() {
    return Engine::RenderSystem::Current().CaptureScreen().value();
}

testing::Matcher<Engine::Color32> IsColor(int red, int green, int blue, int tolerance) {
    return IsNearColor(red, green, blue, tolerance);
}

}  // namespace Testing

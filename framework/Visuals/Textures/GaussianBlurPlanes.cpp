// GaussianBlur's passes over planes of one channel. Sums are doubles, so that an even area keeps its value exactly.
#include <algorithm>
#include <numeric>

#include "framework/Visuals/Textures/BlurKernel.h"
#include "framework/Visuals/Textures/GaussianBlur.h"
#include "framework/Visuals/Textures/TextureXBitmap.h"

namespace Corvand::Visuals {
namespace {

/// No box or bell is wider than the largest texture, whatever the caller asks for.
constexpr float MaxReach = Engine::MaxImageSide;

/// The rows or the columns of a plane.
struct Lines {
    int Count;
    int Length;
    int LineStride;
    int ValueStride;

    static Lines Rows(int w, int h) { return {h, w, w, 1}; }
    static Lines Columns(int w, int h) { return {w, h, 1, w}; }

    /// A place beyond an end of the line stands for that end.
    std::size_t IndexOf(int line, int place) const {
        return line * LineStride + std::clamp(place, 0, Length - 1) * ValueStride;
    }
};

/// The number of values in a plane; 0 when either buffer lacks some.
std::size_t CheckedCount(std::span<const float> source, std::span<const float> target, int w, int h) {
    const std::size_t count = TextureXBitmap::PixelCount(w, h);
    return std::min(source.size(), target.size()) >= count ? count : 0;
}

/// The weights from -reach to reach, which add up to 1.
std::vector<double> BellWeights(float sigma) {
    if (!(sigma > 0)) return {1};
    const int reach = Engine::CeilToInt(std::min(sigma * BlurRadius::SigmasPerRadius, MaxReach));
    std::vector<double> weights;
    for (int offset = -reach; offset <= reach; ++offset) {
        weights.push_back(std::exp(-offset * offset / (2.0 * sigma * sigma)));
    }
    const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
    for (double& weight : weights) weight /= sum;
    return weights;
}

void Convolve(std::span<const float> source, std::span<float> target, const Lines& lines,
              std::span<const double> weights) {
    const int reach = static_cast<int>(weights.size() / 2);
    PixelRect{0, 0, lines.Length, lines.Count}.ForEachPixel([&](int place, int line) {
        double sum = 0;
        for (int offset = -reach; offset <= reach; ++offset) {
            sum += weights[offset + reach] * source[lines.IndexOf(line, place + offset)];
        }
        target[lines.IndexOf(line, place)] = static_cast<float>(sum);
    });
}

/// Slides the box along each line, so that a wide one costs little more than a narrow one.
void SlideBox(std::span<const float> source, std::span<float> target, const Lines& lines, float radius) {
    radius = Engine::Clamp(radius, 0.0f, MaxReach);
    const int reach = Engine::RoundToInt(radius);
    for (int line = 0; line < lines.Count; ++line) {
        const auto valueAt = [&](int place) -> double { return source[lines.IndexOf(line, place)]; };
        double sum = 0;
        for (int place = -reach; place <= reach; ++place) sum += valueAt(place);
        for (int place = 0; place < lines.Length; ++place) {
            target[lines.IndexOf(line, place)] = static_cast<float>(sum / (2 * radius + 1));
            sum += valueAt(place + reach + 1) - valueAt(place - reach);
        }
    }
}

}  // namespace

void GaussianBlur::gaussBlur_1(std::span<const float> scl, std::span<float> tcl, int w, int h, float r) {
    // The bell over a square is the product of the bells along its sides, so two passes along lines give the same.
    std::vector<float> alongRows(CheckedCount(scl, tcl, w, h));
    if (alongRows.empty()) return;
    const std::vector<double> weights = BellWeights(r);
    Convolve(scl, alongRows, Lines::Rows(w, h), weights);
    Convolve(alongRows, tcl, Lines::Columns(w, h), weights);
}

std::vector<int> GaussianBlur::boxesForGauss(float sigma, int n) {
    if (n <= 0) return {};
    const double spread = 12 * std::pow(Engine::Clamp(std::abs(sigma), 0.0f, MaxReach), 2);
    const int ideal = Engine::FloorToInt(std::sqrt(spread / n + 1));
    const int narrow = ideal % 2 == 1 ? ideal : ideal - 1;
    const int narrowCount = Engine::RoundToInt((spread - n * (narrow * (narrow + 4.0) + 3)) / (-4 * narrow - 4));

    std::vector<int> sizes(n, narrow + 2);
    std::fill_n(sizes.begin(), std::clamp(narrowCount, 0, n), narrow);
    return sizes;
}

void GaussianBlur::gaussBlur_3(std::span<float> scl, std::span<float> tcl, int w, int h, float r) {
    // An odd number of exchanges leaves the result in the caller's tcl.
    for (const int size : boxesForGauss(r, 3)) {
        boxBlur_3(scl, tcl, w, h, static_cast<float>(size - 1) / 2);
        std::swap(scl, tcl);
    }
}

void GaussianBlur::boxBlur_3(std::span<float> scl, std::span<float> tcl, int w, int h, float r) {
    std::ranges::copy(scl.first(CheckedCount(scl, tcl, w, h)), tcl.begin());
    boxBlurH_3(tcl, scl, w, h, r);
    boxBlurT_3(scl, tcl, w, h, r);
}

void GaussianBlur::boxBlurH_3(std::span<const float> scl, std::span<float> tcl, int w, int h, float r) {
    if (CheckedCount(scl, tcl, w, h) > 0) SlideBox(scl, tcl, Lines::Rows(w, h), r);
}

void GaussianBlur::boxBlurT_3(std::span<const float> scl, std::span<float> tcl, int w, int h, float r) {
    if (CheckedCount(scl, tcl, w, h) > 0) SlideBox(scl, tcl, Lines::Columns(w, h), r);
}

}  // namespace Corvand::Visuals

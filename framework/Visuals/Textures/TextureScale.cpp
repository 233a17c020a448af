/*
 * Scales a texture's pixels into a new buffer on several threads, then resizes the texture and
 * hands it the result. The job reads the texture's pixels through a reference, so ScaleAllRows
 * must have finished before Resize. Each thread writes its own rows of newColors, which is why no
 * lock is needed.
 */
#include "framework/Visuals/Textures/TextureScale.h"

#include <algorithm>
#include <thread>

#include "engine/Rendering/Texture.h"

namespace Corvand::Visuals {
namespace {

/// Source pixels for each new one.
float Ratio(int side, int newSide, bool useBilinear) {
    if (!useBilinear) return static_cast<float>(side) / static_cast<float>(newSide);
    // Going from 5 to 9 gives 4 / 9, so the last new column reads at 3.56, just short of source
    // column 4. A side of 1 has no neighbour to blend with, and 0 keeps each read on its only
    // pixel.
    return side > 1 ? 1 / (static_cast<float>(newSide) / static_cast<float>(side - 1)) : 0;
}

}  // namespace

void TextureScale::ThreadedScale(Engine::Texture* tex, int newWidth, int newHeight, bool useBilinear) {
    if (!tex || tex->IsRenderTarget() || !Engine::Texture::IsPossibleSize(newWidth, newHeight)) return;
    TextureScale job(*tex, newWidth, newHeight, useBilinear);
    job.ScaleAllRows();
    tex->Resize(newWidth, newHeight);
    tex->SetPixels(job.newColors);
}

TextureScale::TextureScale(const Engine::Texture& tex, int newWidth, int newHeight, bool useBilinear)
    : texColors(tex.Pixels()),
      newColors(static_cast<std::size_t>(newWidth) * newHeight),
      w(tex.Width()),
      h(tex.Height()),
      w2(newWidth),
      h2(newHeight),
      ratioX(Ratio(w, w2, useBilinear)),
      ratioY(Ratio(h, h2, useBilinear)),
      isBilinear(useBilinear) {}

void TextureScale::ScaleAllRows() {
    // hardware_concurrency may return 0, hence the lower bound; the upper one leaves no slice
    // without rows.
    const int sliceCount = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, h2);
    const int sliceRows = h2 / sliceCount;
    std::vector<std::jthread> workers;  // Joined on the way out.
    workers.reserve(sliceCount - 1);
    for (int slice = 0; slice < sliceCount - 1; ++slice) {
        workers.emplace_back([=, this] { ScaleRows({slice * sliceRows, (slice + 1) * sliceRows}); });
    }
    // The calling thread takes the last slice with the remainder: 10 rows in 4 slices are 2, 2, 2
    // and 4.
    ScaleRows({(sliceCount - 1) * sliceRows, h2});
}

void TextureScale::ScaleRows(ThreadData rows) {
    for (int row = rows.start; row < rows.end; ++row) {
        for (int column = 0; column < w2; ++column) {
            const float x = static_cast<float>(column) * ratioX, y = static_cast<float>(row) * ratioY;
            const Engine::Color color =
                isBilinear ? Interpolate(x, y) : Texel(static_cast<int>(x), static_cast<int>(y));
            newColors[row * w2 + column] = ToColor32(color);
        }
    }
}

Engine::Color TextureScale::Texel(int x, int y) const {
    // Interpolate asks for one pixel beyond its place, which at the far edges would lie outside;
    // the edge pixel stands in.
    return ToColor(texColors[std::min(y, h - 1) * w + std::min(x, w - 1)]);
}

Engine::Color TextureScale::Interpolate(float x, float y) const {
    const int left = static_cast<int>(x), bottom = static_cast<int>(y);
    const auto alongRow = [&](int row) {
        return Engine::Lerp(Texel(left, row), Texel(left + 1, row), x - static_cast<float>(left));
    };
    return Engine::Lerp(alongRow(bottom), alongRow(bottom + 1), y - static_cast<float>(bottom));
}

}  // namespace Corvand::Visuals

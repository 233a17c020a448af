#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Geometry.h"
#include "framework/Visuals/Tools/HSBColor.h"

namespace Engine {
class Texture;
template <class T>
class Fields;
}  // namespace Engine

namespace Corvand::Visuals {

/// The settings of a blurred copy of a picture, and the software that computes one. It is meant for preparing assets,
/// not for play.
class GaussianBlur {
public:
    enum class BlurTypes {
        // These sample a sparse grid, whose cost does not grow with the size. Transparent pixels lend no colour.
        Average,
        Distance,
        Gaussian,
        // These blur each channel by itself. They never shrink the source, and know no overlays or other colour
        // options.
        CubicGaussian1,  ///< Exact.
        CubicGaussian3,  ///< Approximated by three boxes.
    };
    friend constexpr auto NamesOf(BlurTypes) {
        return std::array{"Average", "Distance", "Gaussian", "CubicGaussian1", "CubicGaussian3"};
    }

    static constexpr std::string_view BluredPathAssets = "/Assets";
    static constexpr int blurForceOneShift = 10;
    static constexpr int blurForceOne = 1 << blurForceOneShift;  ///< The weight of a kernel's heaviest sample.
    /// Keeps the densest kernel within some tens of megabytes.
    static constexpr float MaxBlurSize = 1024;

    BlurTypes BlurType = BlurTypes::Distance;
    float BlurSize = 0;  ///< The radius in pixels.
    int BlurSteps = 1;   ///< Samples on each side of the centre; below 1, every pixel.
    int BlurPreviewSteps = 4;
    Engine::Color BlurOverlayColor{1, 1, 1, 0};         ///< Laid over the result by its alpha.
    Common::HSBColor BlurOverlayHSB{0, 0.5f, 0.5f, 1};  ///< See HSBColor::Add; alpha 0 turns it off.
    bool IsBlurOnHSBColor = false;                      ///< Averages hue, saturation and brightness.
    bool IsBlurKeepingSourceAlpha = false;
    /// Makes room for the halo by growing the output; otherwise the source shrinks.
    bool IsBluredTextureEnlargedByBlurSize = false;
    float BluredTextureScale = 1;      ///< Below 1, the source is scaled down first.
    bool IsBluredTexturePow2 = false;  ///< Centres the output in a texture whose sides are powers of two.
    std::string BluredTextureFolder;
    std::string BluredTexturePrefix;
    std::string BluredTextureSuffix = "-blur";

    // Both leave out IsBlurOnHSBColor and IsBlurKeepingSourceAlpha.
    void CopyTo(GaussianBlur& other) const;
    bool IsSameAs(const GaussianBlur& other) const;

    /// The last output less the room for its halo, as a share of the source's size.
    const Engine::Vec2& GeneratedBlurScale() const { return mGeneratedBlurScale; }

    /// Blurs the part of `sourceRect` that lies inside the source. A `blurStepsGlobal` of 1 or more replaces BlurSteps.
    /// False, with an empty output, when there is no such part or the blur or its output would be too large.
    bool CreateBlurBitmap(std::vector<Engine::Color32>& blurPixels, int& blurTextureWidth, int& blurTextureHeight,
                          int blurStepsGlobal, std::span<const Engine::Color32> sourcePixels, int sourceTextureWidth,
                          int sourceTextureHeight, const Engine::Rect& sourceRect);

    /// Always false and null: storing baked textures is the asset preparation's job.
    bool CreateBlurTexturePNG(std::shared_ptr<Engine::Texture>& blurTexture, const Engine::Texture* sourceTexture,
                              const Engine::Rect& sourceRect, bool isExitedWithLog, bool isPreviewing) const;
    /// Always false.
    static bool ErrorOnRegenerateBlurTexture(bool isExitedWithLog, std::string_view message);
    std::string ToString() const { return "Corvand.Visuals.GaussianBlur"; }

    // Passes from the plane `scl` into the plane `tcl`, each `w` x `h` values whose edges repeat outwards. They do
    // nothing when a plane is too short. Those that take a writable `scl` use it as scratch space.

    /// `r` is the standard deviation.
    static void gaussBlur_1(std::span<const float> scl, std::span<float> tcl, int w, int h, float r);
    static void gaussBlur_3(std::span<float> scl, std::span<float> tcl, int w, int h, float r);
    /// The widths of `n` box blurs that together come closest to a Gaussian one.
    static std::vector<int> boxesForGauss(float sigma, int n);
    /// `r` is the box's reach from its centre.
    static void boxBlur_3(std::span<float> scl, std::span<float> tcl, int w, int h, float r);
    static void boxBlurH_3(std::span<const float> scl, std::span<float> tcl, int w, int h, float r);
    static void boxBlurT_3(std::span<const float> scl, std::span<float> tcl, int w, int h, float r);

    static void Describe(Engine::Fields<GaussianBlur>& fields);

private:
    Engine::Vec2 mGeneratedBlurScale{1, 1};
};

}  // namespace Corvand::Visuals

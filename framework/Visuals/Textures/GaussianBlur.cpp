/*
 * Copies, compares and registers the blur settings, and answers requests for a baked texture with
 * a refusal. CopyTo and IsSameAs agree on which settings count, so a copy compares equal to its
 * origin even when the fields that both leave out differ.
 */
#include "framework/Visuals/Textures/GaussianBlur.h"

#include "engine/Core/Log.h"
#include "engine/Scene/Fields.h"

namespace Corvand::Visuals {

void GaussianBlur::CopyTo(GaussianBlur& other) const {
    // Copying everything and then restoring the target's excluded fields means that a newly added
    // setting is carried over by default. IsSameAs lists its fields by hand and has to be extended
    // separately.
    GaussianBlur copy = *this;
    copy.IsBlurOnHSBColor = other.IsBlurOnHSBColor;
    copy.IsBlurKeepingSourceAlpha = other.IsBlurKeepingSourceAlpha;
    copy.mGeneratedBlurScale = other.mGeneratedBlurScale;
    other = std::move(copy);
}

bool GaussianBlur::IsSameAs(const GaussianBlur& other) const {
    // Compared with a squared length, so overlay colours match when they lie less than about
    // 0.00001 apart: 0.5 and 0.501 in one channel differ. The other settings, BlurSize included,
    // must be exactly equal.
    constexpr float SquaredColorTolerance = 9.9999994e-11f;
    const auto exactSettings = [](const GaussianBlur& blur) {
        return std::tie(blur.BlurType, blur.BlurSize, blur.BlurSteps, blur.BlurPreviewSteps, blur.BlurOverlayHSB,
                        blur.IsBluredTextureEnlargedByBlurSize, blur.BluredTextureScale, blur.IsBluredTexturePow2,
                        blur.BluredTextureFolder, blur.BluredTexturePrefix, blur.BluredTextureSuffix);
    };
    const Engine::Vec4 difference = (BlurOverlayColor - other.BlurOverlayColor).ToVec4();
    return exactSettings(*this) == exactSettings(other) && glm::dot(difference, difference) < SquaredColorTolerance;
}

bool GaussianBlur::CreateBlurTexturePNG(std::shared_ptr<Engine::Texture>& blurTexture,
                                        const Engine::Texture* sourceTexture, const Engine::Rect& /*sourceRect*/,
                                        bool isExitedWithLog, bool /*isPreviewing*/) const {
    blurTexture = nullptr;
    // Only a missing source is worth a message; with a source the refusal is silent.
    if (sourceTexture) return false;
    return ErrorOnRegenerateBlurTexture(isExitedWithLog, "There is no source texture on sprite:" + ToString());
}

bool GaussianBlur::ErrorOnRegenerateBlurTexture(bool isExitedWithLog, std::string_view message) {
    if (isExitedWithLog)
        Engine::Log::Info("GENERAGE BLUR:" + std::string(message.empty() ? "Error happened!" : message));
    return false;
}

void GaussianBlur::Describe(Engine::Fields<GaussianBlur>& fields) {
    fields.Add("BlurType", &GaussianBlur::BlurType);
    fields.Add("BlurSize", &GaussianBlur::BlurSize);
    fields.Add("BlurSteps", &GaussianBlur::BlurSteps);
    fields.Add("BlurPreviewSteps", &GaussianBlur::BlurPreviewSteps);
    fields.Add("BlurOverlayColor", &GaussianBlur::BlurOverlayColor);
    // Stored as one vector holding hue, saturation, brightness and alpha in x, y, z and w. The
    // getter and the setter must keep the same order.
    fields.Add(
        "BlurOverlayHSB",
        [](const GaussianBlur& blur) {
            const Common::HSBColor& color = blur.BlurOverlayHSB;
            return Engine::Vec4(color.h, color.s, color.b, color.a);
        },
        [](GaussianBlur& blur, const Engine::Vec4& hsba) {
            blur.BlurOverlayHSB = {hsba.x, hsba.y, hsba.z, hsba.w};
        });
    fields.Add("IsBlurOnHSBColor", &GaussianBlur::IsBlurOnHSBColor);
    fields.Add("IsBlurKeepingSourceAlpha", &GaussianBlur::IsBlurKeepingSourceAlpha);
    fields.Add("IsBluredTextureEnlargedByBlurSize", &GaussianBlur::IsBluredTextureEnlargedByBlurSize);
    fields.Add("BluredTextureScale", &GaussianBlur::BluredTextureScale);
    fields.Add("IsBluredTexturePow2", &GaussianBlur::IsBluredTexturePow2);
    fields.Add("BluredTextureFolder", &GaussianBlur::BluredTextureFolder);
    fields.Add("BluredTexturePrefix", &GaussianBlur::BluredTexturePrefix);
    fields.Add("BluredTextureSuffix", &GaussianBlur::BluredTextureSuffix);
}

}  // namespace Corvand::Visuals

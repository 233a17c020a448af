#pragma once

#include <optional>

#include "framework/Visuals/Sprites/AnySprite.h"
#include "framework/Visuals/Textures/GaussianBlur.h"

namespace Corvand::Visuals {

/// Shows a blurred copy of another sprite, and keeps the settings that the copy was baked with.
class BlurSprite : public AnySprite {
public:
    Engine::Handle<AnySprite> BlurSource;  ///< Without one, the sprite on the parent object.
    GaussianBlur BlurHelper;

    AnySprite* LoadSource();
    /// A working copy of BlurHelper, brought up to date by each call.
    GaussianBlur& UseGeneratorHelper();

    // Always false: the textures are baked while the assets are prepared.
    bool GenerateBlurTexture(bool /*isPreviewing*/) { return false; }
    bool GenerateBlurTexture(bool /*isPreviewing*/, const GaussianBlur& /*blurHelper*/) { return false; }

    static void Describe(Engine::Fields<BlurSprite>& fields);

private:
    std::optional<GaussianBlur> mGeneratorHelper;
    Engine::Handle<AnySprite> mLoadedSource;
};

}  // namespace Corvand::Visuals

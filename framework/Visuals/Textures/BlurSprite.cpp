/*
 * Finds the sprite to blur, looking again only when the remembered handle is empty, and makes the
 * working copy of the settings on first use.
 */
#include "framework/Visuals/Textures/BlurSprite.h"

#include "engine/Scene/Fields.h"

namespace Corvand::Visuals {

AnySprite* BlurSprite::LoadSource() {
    if (!mLoadedSource) mLoadedSource = LoadParent(BlurSource);
    return mLoadedSource.Get();
}

GaussianBlur& BlurSprite::UseGeneratorHelper() {
    if (!mGeneratorHelper) mGeneratorHelper.emplace();
    // CopyTo leaves the helper's own IsBlurOnHSBColor and IsBlurKeepingSourceAlpha untouched.
    BlurHelper.CopyTo(*mGeneratorHelper);
    return *mGeneratorHelper;
}

void BlurSprite::Describe(Engine::Fields<BlurSprite>& fields) {
    fields.Inherit<AnySprite>();
    fields.Add("BlurSource", &BlurSprite::BlurSource);
    fields.Add("BlurHelper", &BlurSprite::BlurHelper);
}

}  // namespace Corvand::Visuals

#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Core/Geometry.h"
#include "engine/Rendering/PropertyBlock.h"
#include "framework/Visuals/Cameras/PureCameraComponent.h"
#include "framework/Visuals/Sprites/AnySpriteTools.h"
#include "framework/Visuals/Sprites/ShaderTables.h"

namespace Engine {
class Material;
class Renderer;
class Shader;
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Corvand::Visuals {

class FocusBlurCamera;

/// A component whose picture may fill only the bottom left of its texture. A clip on view of the sprite on the same
/// object keeps to that part.
class LoadedPicture {
public:
    /// In pixels; not positive while nothing is loaded.
    virtual Engine::Vec2i LoadedSize() const = 0;

protected:
    ~LoadedPicture() = default;
};

/// The base of everything visual in the framework: a colour, a transparency that is combined down the object tree, and
/// shader properties of its own on a shared material. See docs/sprites.md.
///
/// "Transparency" is opacity: 1 shows the sprite and 0 hides it. Setters do nothing for an unchanged value.
class AnySprite : public PureCameraComponent {
public:
    using ShaderTypes = Visuals::ShaderTypes;
    using ShaderProps = Visuals::ShaderProps;
    using AnySpriteTools = Visuals::AnySpriteTools;

    static constexpr std::string_view DefaultLayerName = "Default";

    bool IsBluring = false;               ///< Follows a FocusBlurCamera.
    float TransparencyFirst = 1;          ///< The local transparency at the start and on reuse.
    float TransparencyExp = 0;            ///< Curves the combined transparency; see Toolkit::ExpRatio.
    bool IsActiveByTransparency = false;  ///< The object is active exactly while the transparency is above 0.
    std::shared_ptr<Engine::Material> DefaultMaterial;  ///< Stands in while the object has no renderer.

    // Colour and transparency.

    const Engine::Color& Color() const { return mColor; }
    /// Its alpha also fades the child sprites.
    void SetColor(const Engine::Color& color);

    float LocalTransparency() const { return IsAwoken() ? mLocalTransparency : TransparencyFirst; }
    void SetLocalTransparency(float transparency);
    /// The local transparency times the parent sprite's transparency and alpha.
    float Transparency();
    /// Chooses the local transparency that gives this combined one, as far as the parent allows.
    void SetTransparency(float transparency);
    /// Without computing it: negative until that has happened.
    float GetTransparencyValue() const { return mTransparency; }
    /// Needed after re-parenting.
    void RefreshTransparency();
    /// The same, and repaints even when nothing has changed.
    void ResetTransparency();
    void RefreshPainters();

    /// The loaded sprite on the direct parent, or null: an object without a sprite cuts the tree.
    AnySprite* Parent();
    /// One entry for each direct child, empty where that has no sprite.
    const std::vector<Engine::Handle<AnySprite>>& Children();

    // Renderers. Any of these may be null.

    Engine::Renderer* Renderer();
    Engine::SpriteRenderer* SpriteRenderer();
    /// Needed after adding a renderer.
    void ReloadRenderers();
    std::shared_ptr<Engine::Sprite> Sprite();
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
    std::shared_ptr<Engine::Texture> SpriteTexture();
    /// The one whose shader decides the family.
    virtual std::shared_ptr<Engine::Material> Material();
    void SetMaterial(std::shared_ptr<Engine::Material> material);

    // The shader.

    const std::shared_ptr<Engine::Shader>& Shader() const { return mShader; }
    /// Goes onto the material itself, so everything that shares that follows.
    void SetShader(std::shared_ptr<Engine::Shader> shader);
    ShaderTypes ShaderType();
    /// Without loading the sprite.
    ShaderTypes xShaderType() const { return mShaderType; }
    static ShaderTypes GetShaderTypeOfShader(const Engine::Shader* shader);
    static std::shared_ptr<Engine::Shader> GetShaderOfShaderType(ShaderTypes type);

    /// Takes over the material's shader.
    void CheckShaderUpdatingForNewMaterial(bool isForcedRebuilding);
    /// The same, forced, and forgets a main texture that was set.
    void xCheckShaderUpdatingForNewMaterial();
    /// Reads the sprite renderer's texture and colour, and writes every property of the shader's family.
    void RebuildShader(bool isEditing = false);
    void ClearShader();

    // Shader properties. Each operation throws for a property of another kind.

    std::shared_ptr<Engine::Texture> GetShaderTex(ShaderProps prop) const;
    void SetShaderTex(ShaderProps prop, std::shared_ptr<Engine::Texture> texture);
    void SetShaderTex(ShaderProps prop, std::shared_ptr<Engine::Texture> texture, const Engine::Vec2& offset,
                      const Engine::Vec2& scale);
    Engine::Vec2 GetShaderTexUVOffset(ShaderProps prop) const;
    Engine::Vec2 GetShaderTexUVScale(ShaderProps prop) const;
    void SetShaderTexUV(ShaderProps prop, const Engine::Vec2& offset, const Engine::Vec2& scale);
    Engine::Color GetShaderColor(ShaderProps prop) const;
    void SetShaderColor(ShaderProps prop, const Engine::Color& color);
    Engine::Vec4 GetShaderVector4(ShaderProps prop) const;
    void SetShaderVector4(ShaderProps prop, const Engine::Vec4& vector);
    /// A rectangle, stored as its two corners.
    void SetShaderVector4(ShaderProps prop, const Engine::Vec2& position, const Engine::Vec2& size);
    float GetShaderFloat(ShaderProps prop) const;
    void SetShaderFloat(ShaderProps prop, float value);

    // These write a stored value into the property block, and optionally give the block to the renderer.
    void RefreshShaderTex(ShaderProps prop, bool isUpdatingPropertiesBlock);
    void RefreshShaderTexUV(ShaderProps prop, bool isUpdatingPropertiesBlock);
    void RefreshShaderColor(ShaderProps prop, bool isUpdatingPropertiesBlock);
    void RefreshShaderVector4(ShaderProps prop, bool isUpdatingPropertiesBlock);
    void RefreshShaderFloat(ShaderProps prop, bool isUpdatingPropertiesBlock);

    // The hue matrix. A sprite stores a signed offset as 0.5 plus the offset; shaders get negative ones plus 1.

    static float ConvertSignedAlphaToShader(float alpha) { return alpha >= 0.5f ? alpha - 0.5f : alpha + 0.5f; }
    static float ConvertShaderToSignedAlpha(float alpha) { return alpha <= 0.5f ? alpha + 0.5f : alpha - 0.5f; }
    static Engine::Color ConvertHSBSpriteColorToShader(ShaderProps prop, const Engine::Color& color);
    static Engine::Color ConvertShaderToHSBSpriteColor(ShaderProps prop, const Engine::Color& color);
    /// What the HSB shader makes of an opaque colour, before that is limited to 0..1.
    Engine::Color GetHSBSpritePixel(const Engine::Color& color) const;

    // Clip on view: the sprite becomes the part of a texture that lies inside a rectangle of an OrthoCamera's view.
    // The source is taken to be its whole texture, centred on its object; the result has the default pixels per unit.

    const Engine::Rect& ClipOnViewRect() const { return mClip.ViewRect; }
    /// Fitting first scales the object up until it covers the rectangle. An alignment of 1 takes the part from the
    /// texture's left or bottom edge instead, and -1 from the opposite one.
    void SetClipOnViewRect(const Engine::Rect& viewRect, bool isFitting = false, bool isAligning = false,
                           float alignX = 0, float alignY = 0);
    void RefreshClipOnView();
    void CopySpriteClippedOnView(AnySprite* source, const Engine::Rect& viewRect, bool isAligning = false,
                                 float alignX = 0, float alignY = 0);
    /// Forgets the clip's settings.
    void Flush();

    // Focus blur.

    /// Stays off unless the framework camera is a FocusBlurCamera.
    void SetBluring(bool isEnabled);
    void SetBluringOffset(const Engine::Vec3& offset);
    /// Asks the camera for the blur at this sprite now.
    void UpdateCamera();

    // For whoever recycles sprites.

    virtual void OnRecyclerIsCreated() {}
    virtual void OnRecyclerIsReused();
    virtual void OnRecyclerIsRecycled() {}

    static void Describe(Engine::Fields<AnySprite>& fields);

protected:
    void OnBake() override;
    void OnComponentIsAwaking() override;
    void OnComponentIsLoading() override;
    void OnCameraIsLoaded() override;
    void OnCameraIsLateUpdating() override;

    virtual void OnAnySpriteIsFlushing() { mClip = {}; }
    virtual void OnAnySpriteIsBillboarding() {}
    virtual void OnAnySpriteIsFadingToBlur(float /*fadeValue*/) {}
    /// The colour or the transparency has changed. An override calls this first and then paints PaintedColor().
    virtual void OnAnySpriteIsChangedTransparency() { RefreshColorAndTransparencyOnPainters(); }

    /// What the renderer is given: the colour, faded by the transparency.
    virtual Engine::Color PaintedColor() const;
    /// For a subclass whose starting colour comes from another component. Nothing is repainted.
    void AdoptColor(const Engine::Color& color) { mColor = color; }
    float GetParentTransparency();
    void RefreshTransparency(float parentValue);
    void SetRenderer(Engine::Renderer* renderer);
    /// Always true: every sprite has a block.
    bool IsUsingPropertiesBlock() const { return true; }
    /// Writes every property of the shader's family.
    void RefreshShader();

private:
    /// Tells whether a search of an object's components would still give the same answer.
    struct SearchedObject {
        Engine::Handle<Engine::Transform> Transform;
        std::size_t ComponentCount = 0;

        static SearchedObject Of(Engine::Transform& transform);
        bool operator==(const SearchedObject& other) const {
            return Transform.Get() == other.Transform.Get() && ComponentCount == other.ComponentCount;
        }
    };

    struct Clip {
        Engine::Rect ViewRect;
        bool IsFitting = false;
        bool IsAligning = false;
        Engine::Vec2 Align;
    };

    static constexpr float NotComputed = -1;
    static inline const Engine::Vec4 UnsetVector{-10000, -10000, 10000, 10000};

    bool IsAwoken() const { return LoadingState() != LoadingStates::Awake; }
    void AwakePainters();
    void AwakeTransparency();
    void LoadPainters();
    void LoadShader() { CheckShaderUpdatingForNewMaterial(true); }
    void RefreshTransparencyOnChildren();
    void RefreshColorAndTransparencyOnPainters();
    void ResetCamera();

    static void DescribeShaderProperties(Engine::Fields<AnySprite>& fields);
    void UseShader(std::shared_ptr<Engine::Shader> shader);
    void StoreRendererColor();
    void WriteProperty(const ShaderTables::Property& property, bool isApplying);
    void FillBlock(const ShaderTables::Property& property);

    Engine::Color mColor = Engine::Color::White();
    float mLocalTransparency = 1;
    float mTransparency = NotComputed;

    SearchedObject mSearchedParent;
    Engine::Handle<AnySprite> mParent;
    std::vector<SearchedObject> mSearchedChildren;
    std::vector<Engine::Handle<AnySprite>> mChildren;

    bool mAreRenderersLoaded = false;
    Engine::Handle<Engine::Renderer> mDefaultRenderer;
    Engine::Handle<Engine::SpriteRenderer> mSpriteRenderer;

    std::shared_ptr<Engine::Shader> mShader;
    ShaderTypes mShaderType = ShaderTypes::Basic;
    std::array<std::shared_ptr<Engine::Texture>, 2> mShaderTextures;
    std::array<Engine::Color, 5> mShaderColors{mColor, mColor, mColor, mColor, mColor};
    std::array<Engine::Vec4, 4> mShaderVectors{UnsetVector, UnsetVector, UnsetVector, UnsetVector};
    Engine::PropertyBlock mProperties;

    Clip mClip;
    Engine::Handle<FocusBlurCamera> mBlurCamera;
    Engine::Vec3 mBlurOffset;
};

}  // namespace Corvand::Visuals

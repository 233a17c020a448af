// The sprite's lifecycle, transparency tree, renderers and blur. Its shader side is in AnySpriteShader.cpp, and the
// clip on view in AnySpriteClip.cpp.

#include "framework/Visuals/Sprites/AnySprite.h"

#include <algorithm>

#include "engine/Rendering/Material.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/Scene.h"
#include "framework/Common/Toolkit/Maths.h"
#include "framework/Visuals/Cameras/FocusBlurCamera.h"

namespace Corvand::Visuals {

void AnySprite::SetColor(const Engine::Color& color) {
    // Awaking sets mColor from the first shader colour, so a colour stored before that would be
    // lost.
    LoadComponent();
    if (color == mColor) return;
    mColor = color;
    // The children have to be told from here. A new alpha does not change this sprite's own
    // mTransparency, so RefreshTransparency would stop at its test for an unchanged value and
    // never reach them.
    RefreshTransparencyOnChildren();
    OnAnySpriteIsChangedTransparency();
}

void AnySprite::SetLocalTransparency(float transparency) {
    // Awaking would overwrite the value.
    if (!IsAwoken()) LoadComponent();
    // Clamped before the comparison, so that setting 1.5 on a sprite that is already at 1 does
    // nothing.
    transparency = Engine::Clamp01(transparency);
    if (transparency == mLocalTransparency) return;
    mLocalTransparency = transparency;
    RefreshTransparency();
}

float AnySprite::Transparency() {
    // Negative only while it is NotComputed, since computed values are clamped to 0..1.
    if (mTransparency < 0) RefreshTransparency();
    return mTransparency;
}

void AnySprite::SetTransparency(float transparency) {
    const float parentValue = GetParentTransparency();
    // Under a parent value of 0.5, asking for 0.25 gives a local 0.5. Asking for 0.8 gives 1.6,
    // which is clamped to 1, so the sprite ends at the parent's 0.5. Below a hidden parent there
    // is nothing to divide by, and the value is kept as the local one.
    SetLocalTransparency(parentValue > 0 ? transparency / parentValue : transparency);
}

void AnySprite::RefreshTransparency() {
    RefreshTransparency(GetParentTransparency());
}

void AnySprite::ResetTransparency() {
    // No computed value equals -1, so the refresh cannot stop at its test for an unchanged value
    // and has to paint.
    mTransparency = NotComputed;
    RefreshTransparency();
}

void AnySprite::RefreshPainters() {
    LoadComponent();
    OnAnySpriteIsChangedTransparency();
}

AnySprite::SearchedObject AnySprite::SearchedObject::Of(Engine::Transform& transform) {
    // The component count makes a cached search expire when a component is added to or removed
    // from the same object.
    return {&transform, transform.GetObject().Components().size()};
}

AnySprite* AnySprite::Parent() {
    Engine::Transform* parent = GetTransform().Parent();
    const SearchedObject now = parent ? SearchedObject::Of(*parent) : SearchedObject();
    // Without a parent this is a default SearchedObject, which equals the initial one, so a root
    // sprite never searches and mParent stays null.
    if (now != mSearchedParent) {
        mSearchedParent = now;
        // Stored before it is loaded, because loading it comes back here.
        mParent = Common::ObjectRef(parent).GetComponent<AnySprite>();
        if (mParent) mParent->LoadComponent();
    }
    return mParent;
}

const std::vector<Engine::Handle<AnySprite>>& AnySprite::Children() {
    const Engine::TransformList& children = GetTransform().Children();
    // Compares transforms and component counts in order, so adding, removing or reordering
    // children starts a new search, as does a new component on one of them.
    if (std::ranges::equal(children, mSearchedChildren, {}, &SearchedObject::Of)) return mChildren;

    mSearchedChildren.clear();
    mChildren.clear();
    for (Engine::Transform& child : children) {
        mSearchedChildren.push_back(SearchedObject::Of(child));
        // A child without a sprite still gets its empty entry, which keeps the indices equal to
        // those of the transform's children.
        mChildren.emplace_back(child.GetObject().GetComponent<AnySprite>());
    }
    // By index, because loading a child may change the hierarchy and come back here.
    for (std::size_t i = 0; i < mChildren.size(); ++i) {
        if (mChildren[i]) mChildren[i]->LoadComponent();
    }
    return mChildren;
}

Engine::Renderer* AnySprite::Renderer() {
    if (!mAreRenderersLoaded) ReloadRenderers();
    return mDefaultRenderer;
}

Engine::SpriteRenderer* AnySprite::SpriteRenderer() {
    if (!mAreRenderersLoaded) ReloadRenderers();
    return mSpriteRenderer;
}

void AnySprite::ReloadRenderers() {
    // Set even when nothing is found, so that an object without a renderer is not searched again
    // on every call. A renderer that is added later needs another call of this.
    mAreRenderersLoaded = true;
    mDefaultRenderer = GetObject().GetComponent<Engine::Renderer>();
    mSpriteRenderer = GetObject().GetComponent<Engine::SpriteRenderer>();
}

std::shared_ptr<Engine::Sprite> AnySprite::Sprite() {
    return SpriteRenderer() ? SpriteRenderer()->Sprite : nullptr;
}

void AnySprite::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
    if (SpriteRenderer()) SpriteRenderer()->Sprite = std::move(sprite);
}

std::shared_ptr<Engine::Texture> AnySprite::SpriteTexture() {
    const std::shared_ptr<Engine::Sprite> sprite = Sprite();
    return sprite ? sprite->Texture() : nullptr;
}

std::shared_ptr<Engine::Material> AnySprite::Material() {
    return Renderer() ? Renderer()->Material() : DefaultMaterial;
}

void AnySprite::SetMaterial(std::shared_ptr<Engine::Material> material) {
    if (!Renderer()) {
        DefaultMaterial = std::move(material);
    } else if (material != Renderer()->Material()) {
        Renderer()->SetMaterial(std::move(material));
        // Not forced, so a new material with the shader already in use causes no rebuild.
        CheckShaderUpdatingForNewMaterial(false);
    }
}

void AnySprite::SetBluring(bool isEnabled) {
    if (isEnabled == IsBluring) return;
    IsBluring = isEnabled;
    // May switch IsBluring off again, if the main camera is not a FocusBlurCamera.
    ResetCamera();
}

void AnySprite::SetBluringOffset(const Engine::Vec3& offset) {
    if (Common::Toolkit::IsZero(offset - mBlurOffset)) return;
    mBlurOffset = offset;
    ResetCamera();
}

void AnySprite::UpdateCamera() {
    if (!mBlurCamera) ResetCamera();
    // IsBluring has to be tested after ResetCamera, which clears it when there is no suitable
    // camera. That test is what keeps mBlurCamera from being used while it is null.
    if (IsBluring) OnAnySpriteIsFadingToBlur(mBlurCamera->GetBlurRatioAt(GetTransform().Position() + mBlurOffset));
    GetTransform().SetHasChanged(false);
    RemoveFromOnLateUpdate();
}

void AnySprite::OnRecyclerIsReused() {
    // Goes back to TransparencyFirst and marks the combined value as not computed, so the painting
    // below computes it anew under the present parent.
    AwakeTransparency();
    ResetCamera();
    RefreshPainters();
    // Does nothing if RefreshPainters has already computed the value. An override that paints
    // without computing it gets the value here.
    RefreshTransparency();
}

void AnySprite::Describe(Engine::Fields<AnySprite>& fields) {
    fields.Inherit<LoadableComponent>();
    // Before the sprite wakes, these two are starting values; afterwards an animation can drive them.
    fields.Add("Color", &AnySprite::Color, [](AnySprite& sprite, const Engine::Color& color) {
        if (sprite.IsAwoken()) return sprite.SetColor(color);
        // Both are written: Color() reads mColor until the sprite wakes, and AwakePainters then
        // takes mColor from the first shader colour.
        sprite.mColor = sprite.mShaderColors[0] = color;
    });
    fields.Add("LocalTransparency", &AnySprite::LocalTransparency, [](AnySprite& sprite, float transparency) {
        if (sprite.IsAwoken()) return sprite.SetLocalTransparency(transparency);
        // Awaking copies TransparencyFirst into mLocalTransparency, so a value put there directly
        // would not last.
        sprite.TransparencyFirst = transparency;
    });
    // After the local transparency, so that a copy starts as its original did.
    fields.Add("TransparencyFirst", &AnySprite::TransparencyFirst);
    fields.Add("TransparencyExp", &AnySprite::TransparencyExp);
    fields.Add("IsActiveByTransparency", &AnySprite::IsActiveByTransparency);
    fields.Add("IsBluring", &AnySprite::IsBluring);
    fields.Add("DefaultMaterial", &AnySprite::DefaultMaterial);
    DescribeShaderProperties(fields);
    fields.AddOperation("SetLocalTransparency", &AnySprite::SetLocalTransparency);
}

void AnySprite::OnBake() {
    // The sprite paints over its renderer's colour, so one that was given to the renderer alone has to move here.
    const auto* renderer = GetObject().GetComponent<Engine::SpriteRenderer>();
    // White, the default, counts as no colour chosen. Any other colour of the sprite wins over the
    // renderer's.
    if (renderer && mColor == Engine::Color::White()) mColor = mShaderColors[0] = renderer->Color;
}

void AnySprite::OnComponentIsAwaking() {
    PureCameraComponent::OnComponentIsAwaking();
    AwakePainters();
    AwakeTransparency();
}

void AnySprite::OnComponentIsLoading() {
    PureCameraComponent::OnComponentIsLoading();
    LoadPainters();
    LoadShader();
    // Has to come last. LoadShader may take the renderer's own colour into the first shader
    // colour, and this replaces it with the painted one. It always paints, because LoadPainters
    // has left the transparency uncomputed.
    RefreshTransparency();
}

void AnySprite::OnCameraIsLoaded() {
    PureCameraComponent::OnCameraIsLoaded();
    if (IsBluring) RefreshOnLateUpdate();
}

void AnySprite::OnCameraIsLateUpdating() {
    PureCameraComponent::OnCameraIsLateUpdating();
    if (IsBluring) RefreshOnLateUpdate();
}

Engine::Color AnySprite::PaintedColor() const {
    // Outside play the colour is shown unfaded, so a sprite that starts at transparency 0 can
    // still be seen.
    return GetScene().IsPlaying() ? mColor.WithAlpha(mColor.A * mTransparency) : mColor;
}

float AnySprite::GetParentTransparency() {
    AnySprite* parent = Parent();
    if (!parent) return 1;
    // Read before the alpha in a statement of its own, because computing it can load the parent,
    // and that may replace mColor.
    const float transparency = parent->Transparency();
    return transparency * parent->mColor.A;
}

void AnySprite::RefreshTransparency(float parentValue) {
    LoadComponent();
    // A local 0.5 under a parent value of 0.8 gives 0.4.
    float value = Engine::Clamp01(mLocalTransparency * parentValue);
    if (TransparencyExp != 0) value = Engine::Clamp01(Common::Toolkit::ExpRatio(value, TransparencyExp));
    // Stops the walk down the tree where nothing changes, and ends calls that come back here
    // through loading or painting.
    if (value == mTransparency) return;

    // Stored before the calls below, because the children's values and PaintedColor are both
    // derived from it.
    mTransparency = value;
    if (IsActiveByTransparency) GetObject().SetActive(value > 0);
    RefreshTransparencyOnChildren();
    OnAnySpriteIsChangedTransparency();
}

void AnySprite::SetRenderer(Engine::Renderer* renderer) {
    // Loading searches for renderers, which must not undo this choice.
    LoadComponent();
    mDefaultRenderer = renderer;
    // A renderer of another type leaves the sprite renderer found earlier in place.
    if (auto* spriteRenderer = dynamic_cast<Engine::SpriteRenderer*>(renderer)) mSpriteRenderer = spriteRenderer;
    OnAnySpriteIsChangedTransparency();
    RefreshShader();
}

void AnySprite::AwakePainters() {
    ReloadRenderers();
    mColor = mShaderColors[0];
    // Only the alpha is replaced: a starting colour of alpha 0 would hide the sprite and its
    // children whatever their transparency.
    if (mColor.A == 0) mColor.A = 1;
}

void AnySprite::AwakeTransparency() {
    mTransparency = NotComputed;
    mLocalTransparency = TransparencyFirst;
}

void AnySprite::LoadPainters() {
    // Code may have added the renderer after this component.
    if (!mDefaultRenderer) ReloadRenderers();
    // Whatever was loaded on the way here may have had this sprite painted, too early.
    mTransparency = NotComputed;
}

void AnySprite::RefreshTransparencyOnChildren() {
    // The marker -1 must not reach the children: times an alpha of 1 it would be clamped to 0 and
    // hide them. They are refreshed once the value is computed.
    if (mTransparency < 0) return;
    const std::vector<Engine::Handle<AnySprite>>& children = Children();
    // By index, because a child that switches on or off may change the list.
    for (std::size_t i = 0; i < children.size(); ++i) {
        // The same product as GetParentTransparency gives, passed down so that the child need not
        // look up its parent.
        if (children[i]) children[i]->RefreshTransparency(mColor.A * mTransparency);
    }
}

// With no value yet, RefreshTransparency computes one and comes back here through
// OnAnySpriteIsChangedTransparency. The value is then at least 0, so the second pass paints and
// the recursion ends.
void AnySprite::RefreshColorAndTransparencyOnPainters() {
    LoadComponent();
    // Computing the transparency paints.
    if (mTransparency < 0) return RefreshTransparency();
    SetShaderColor(ShaderProps::Color, PaintedColor());
}

void AnySprite::ResetCamera() {
    if (!IsBluring) return;
    LoadComponent();
    mBlurCamera = dynamic_cast<FocusBlurCamera*>(MainCamera());
    // Withdraws the request for blur when the main camera is of another kind. UpdateCamera relies
    // on IsBluring implying a camera.
    IsBluring = mBlurCamera != nullptr;
    if (IsBluring) RefreshOnLateUpdate();
}

}  // namespace Corvand::Visuals

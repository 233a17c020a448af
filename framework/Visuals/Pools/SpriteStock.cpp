/*
 * Keeps spare copies of one sprite as children of a container; the child list is itself the stock,
 * and no separate count is held. Loading makes the container, hides the source and fills the
 * stock. Popping moves the first child to the caller's parent, and pushing resets a sprite, moves
 * it back and switches it off.
 */
#include "framework/Visuals/Pools/SpriteStock.h"

#include "engine/Scene/Scene.h"
#include "framework/Common/Toolkit/Hierarchy.h"
#include "framework/Visuals/Pools/PoolTemplate.h"
#include "framework/Visuals/Sprites/AnySprite.h"

namespace Corvand::Visuals {

using namespace Common;
using Engine::Transform;

void SpriteStock::Describe(Engine::Fields<SpriteStock>& fields) {
    fields.Inherit<LoadableComponent>();
    fields.Add("StockContainer", &SpriteStock::StockContainer);
    fields.Add("StockSource", &SpriteStock::StockSource);
    fields.Add("InitialStockCount", &SpriteStock::InitialStockCount);
    fields.Add("IsResetingTransform", &SpriteStock::IsResetingTransform);
}

void SpriteStock::EnlargeStock(int count) {
    if (!StockSource) return;
    Transform& container = Container();
    RequirePoolOutsideTemplate(*this, *StockSource);
    container.GetObject().SetActive(true);
    const int wanted = LimitedPoolSize(*this, "a stock of", count);
    // Makes just the shortfall: with 3 children and 5 wanted it runs twice, while with 5 children
    // and 3 wanted the signed count starts at -2 and nothing is made or removed.
    for (auto missing = static_cast<std::ptrdiff_t>(wanted) - std::ssize(container.Children()); missing > 0;
         --missing) {
        AnySprite& sprite = *Toolkit::Instantiate<AnySprite>(StockSource, container);
        sprite.GetObject().SetActive(true);
        Toolkit::ResetTransform(sprite);
        sprite.LoadAllComponents();
        sprite.GetObject().SetActive(false);
    }
}

AnySprite* SpriteStock::PopStock(Transform* parentT) {
    if (!StockSource) return nullptr;
    // Adds a copy only when the container has no children.
    EnlargeStock(1);
    const Engine::TransformList& stocked = Container().Children();
    AnySprite* sprite = stocked.empty() ? nullptr : stocked.begin()->GetObject().GetComponent<AnySprite>();
    if (!sprite) return nullptr;

    sprite->GetObject().SetActive(true);
    Toolkit::SetParent(sprite, parentT, true, IsResetingTransform);
    if (!IsResetingTransform) {
        // Sprites lie in stock with a reset transform, so the source's pose has to be written back
        // after the move.
        const Transform& source = StockSource->GetTransform();
        sprite->GetTransform().SetLocalPosition(source.LocalPosition());
        sprite->GetTransform().SetLocalRotation(source.LocalRotation());
        sprite->GetTransform().SetLocalScale(source.LocalScale());
    }
    return sprite;
}

void SpriteStock::PushStock(AnySprite* sprite) {
    if (!sprite) return;
    Toolkit::SetParentAndReset(sprite, Container());
    // This also stops and clears a particle sprite's system.
    sprite->GetObject().SetActive(false);
}

void SpriteStock::FlushStock() {
    Toolkit::DestroyChildren(StockContainer);
}

void SpriteStock::OnComponentIsLoading() {
    LoadableComponent::OnComponentIsLoading();
    // Must come first: EnlargeStock reaches the container through Container(), which dereferences
    // the handle.
    LoadIt();
    EnlargeStock(InitialStockCount);
}

void SpriteStock::LoadIt() {
    if (!StockContainer) StockContainer = Toolkit::CreateObjectAndReset<Transform>(nullptr, "stock", this);
    StockContainer->GetObject().SetActive(false);
    if (StockSource) StockSource->GetObject().SetActive(false);
}

Transform& SpriteStock::Container() {
    LoadComponent();
    return *StockContainer;
}

}  // namespace Corvand::Visuals

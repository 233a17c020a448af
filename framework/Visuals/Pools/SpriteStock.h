#pragma once

#include "framework/Common/LoadableComponent.h"

namespace Corvand::Visuals {

class AnySprite;

/// Inactive copies of one sprite, kept under a container. The stock grows on demand.
class SpriteStock : public Common::LoadableComponent {
public:
    Engine::Handle<Engine::Transform> StockContainer;  ///< Made at load when empty.
    Engine::Handle<AnySprite> StockSource;
    int InitialStockCount = 0;
    bool IsResetingTransform = true;  ///< Otherwise a popped sprite takes the source's local pose.

    /// Makes copies until `count` are in stock.
    void EnlargeStock(int count);
    /// An active sprite under `parentT`; null without a source.
    AnySprite* PopStock(Engine::Transform* parentT);
    void PushStock(AnySprite* sprite);
    /// Destroys the sprites in stock.
    void FlushStock();

    static void Describe(Engine::Fields<SpriteStock>& fields);

protected:
    void OnComponentIsLoading() override;

private:
    void LoadIt();
    /// Loads this component first, which makes it.
    Engine::Transform& Container();
};

}  // namespace Corvand::Visuals

#pragma once

#include "crushing_game/Game/TavItemCrushed.h"

namespace Tav {

/// Sets the pieces of the broken copy on this object tumbling, and shrinks each away instead of letting it vanish.
class ShardMotion : public Engine::Component {
public:
    float Spin = 420;            ///< The fastest, in degrees a second.
    float ShrinkSeconds = 0.3f;  ///< The last of a piece's time at rest.

    static void Describe(Engine::Fields<ShardMotion>& fields);

protected:
    /// A hidden copy has no frames, so this comes with the crush.
    void OnFirstFrame() override;
    void OnAfterUpdate() override;

private:
    Engine::Handle<TavItemCrushed> mCopy;
};

}  // namespace Tav

#pragma once

#include <cstddef>
#include <memory>

#include "framework/Common/ObjectRef.h"

// Each of these returns null, so that one statement destroys a thing and forgets it: `mBall = Toolkit::Destroy(mBall)`.
// The engine removes what is destroyed at the end of the frame; `disableImmediate` has no effect.
namespace Corvand::Common {
class LoadableComponent;
}

namespace Corvand::Common::Toolkit {

/// Destroys a whole object. Before this returns, the destroying hooks of every loadable component in its tree have run,
/// parents first, and it is inactive and detached from its parent.
std::nullptr_t Destroy(ObjectRef target, bool disableImmediate = false);
/// The object itself stays.
std::nullptr_t DestroyChildren(ObjectRef target, bool disableImmediate = false);

/// Destroys one component, but a transform's whole object.
std::nullptr_t DestroyComponent(Engine::Component* component, bool disableImmediate = false);
std::nullptr_t DestroyLoadableComponent(LoadableComponent* component, bool disableImmediate = false);

/// A plain request to the engine, which runs no hook early.
std::nullptr_t DestroyObject(Engine::SceneObject* object, bool disableImmediate = false);
std::nullptr_t DestroyObject(Engine::Component* component, bool disableImmediate = false);
/// A mesh, texture or material is freed with its last user, so storing the result is what gives it up.
[[nodiscard]] std::nullptr_t DestroyObject(const std::shared_ptr<const Engine::Asset>& asset,
                                           bool disableImmediate = false);

}  // namespace Corvand::Common::Toolkit

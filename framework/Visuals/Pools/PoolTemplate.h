#pragma once

#include "engine/Core/Error.h"
#include "engine/Scene/SceneObject.h"

namespace Corvand::Visuals {

/// Throws when the pool is on its template's object or below it. Each copy would then hold the pool with all the
/// copies before it.
inline void RequirePoolOutsideTemplate(const Engine::Component& pool, const Engine::Component& source) {
    if (&pool.GetObject() != &source.GetObject() && !pool.GetTransform().IsBelow(source.GetTransform())) return;
    throw Engine::Error(Engine::ToString(&pool) + " is part of its own template " + Engine::ToString(&source) +
                        "; move the template to a child object");
}

}  // namespace Corvand::Visuals

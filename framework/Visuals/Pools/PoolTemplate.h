#pragma once

#include <algorithm>

#include <fmt/format.h>

#include "engine/Core/Error.h"
#include "engine/Core/Log.h"
#include "engine/Scene/SceneObject.h"

namespace Corvand::Visuals {

/// The most entries that a pool or a stock makes. A larger count is a slip in the scene, which would otherwise take
/// all the memory there is.
inline constexpr int MaxPoolSize = 10'000;

/// `requested` brought into 0..MaxPoolSize; a count above it is reported with the pool and the field that asked.
inline int LimitedPoolSize(const Engine::Component& pool, std::string_view field, int requested) {
    if (requested > MaxPoolSize) {
        Engine::Log::Error(fmt::format("{}: {} {} is more than a pool can hold; it makes {}", Engine::ToString(&pool),
                                       field, requested, MaxPoolSize));
    }
    return std::clamp(requested, 0, MaxPoolSize);
}

/// Throws when the pool is on its template's object or below it. Each copy would then hold the pool with all the
/// copies before it.
inline void RequirePoolOutsideTemplate(const Engine::Component& pool, const Engine::Component& source) {
    if (&pool.GetObject() != &source.GetObject() && !pool.GetTransform().IsBelow(source.GetTransform())) return;
    throw Engine::Error(Engine::ToString(&pool) + " is part of its own template " + Engine::ToString(&source) +
                        "; move the template to a child object");
}

}  // namespace Corvand::Visuals

#pragma once

#include "engine/Input/Input.h"

union SDL_Event;

namespace Engine {

/// Queues a mouse, key or finger event of a window on `input`; other events are passed over.
void QueueWindowEvent(const SDL_Event& event, const Vec2& windowSize, const Vec2& pixelSize, Input& input);

}  // namespace Engine

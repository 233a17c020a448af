#include "engine/Player/Modules.h"

#include "engine/Animation/AnimationSystem.h"
#include "engine/Rendering/RenderSystem.h"
#include "engine/Scene/Scene.h"
#include "engine/Sdk/AnalyticsService.h"

namespace Engine {

// The order is the order of the systems' calls within each moment of the frame.
void AddEngineModules([[maybe_unused]] Scene& scene) {
    // Drawing comes first, so that it outlives everything that holds its resources.
    RenderSystem::AddTo(scene);

    // Physics.

    // Animation.
    scene.AddSystem<AnimationSystem>();
    scene.Components().Add<Animator>();

    // Text and widgets.

    // Particles.

    // Outside services.
    scene.Components().Add<AnalyticsService>();

    // Sound.
}

}  // namespace Engine

#include "engine/Player/Modules.h"

#include "engine/Animation/AnimationSystem.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Audio/AudioSystem.h"
#include "engine/Particles/ParticleSimulation.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Physics/Physics3D.h"
#include "engine/Physics/PhysicsSettings.h"
#include "engine/Rendering/RenderSystem.h"
#include "engine/Scene/Scene.h"
#include "engine/Sdk/AnalyticsService.h"
#include "engine/Widgets/WidgetSystem.h"

namespace Engine {

// The order is the order of the systems' calls within each moment of the frame.
void AddEngineModules([[maybe_unused]] Scene& scene) {
    // Drawing comes first, so that it outlives everything that holds its resources.
    RenderSystem::AddTo(scene);

    // Physics.
    scene.AddSystem<Physics2D>();
    scene.AddSystem<Physics3D>();
    scene.Components().Add<Body2D, BoxCollider2D, CircleCollider2D, PolygonCollider2D>();
    scene.Components().Add<Body3D, BoxCollider3D, SphereCollider3D, MeshCollider3D, PhysicsSettings>();

    // Animation.
    scene.AddSystem<AnimationSystem>();
    scene.Components().Add<Animator>();

    // Text and widgets.
    WidgetSystem::AddTo(scene);

    // Particles.
    scene.AddSystem<ParticleSimulation>();
    scene.Components().Add<ParticleSystem>();

    // Outside services.
    scene.Components().Add<AnalyticsService>();

    // Sound.
    scene.AddSystem<AudioSystem>();
    scene.Components().Add<AudioSource>();
}

}  // namespace Engine

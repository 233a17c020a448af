// Work that a bigger game repeats per object, each at three sizes n, 4n and 16n: at 16 times the work the time should
// grow about 16 times (linear) or 20 times (n log n), never 256 times (quadratic).
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/Animation/Animator.h"
#include "engine/Core/Log.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Rendering/DrawList.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/Mesh.h"
#include "engine/Rendering/Shader.h"
#include "framework/Components.h"
#include "framework/Visuals/Interactors/ColliderInteractorHolder.h"
#include "framework/Visuals/Pools/PoolLists.h"
#include "tests/Support/Stage.h"

namespace {

using namespace Engine;

/// Registers a benchmark at n, 4n and 16n.
benchmark::internal::Benchmark* AtThreeSizes(benchmark::internal::Benchmark* benchmark, int n) {
    return benchmark->Arg(n)->Arg(4 * n)->Arg(16 * n)->Unit(benchmark::kMillisecond);
}

/// Keeps the start-up lines out of the table; an error is still shown, and fails the run under the test driver.
Log::Redirection Quiet() {
    return Log::Redirection([](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) fmt::print("ERROR OCCURRED: {}\n", line);
    });
}

/// Opaque entries, each with a material of its own, as tinted material instances give.
void DrawListOfDistinctMaterials(benchmark::State& state) {
    Testing::Stage stage;
    const std::shared_ptr<Shader> shader = Shader::FindAsset(stage.Scene().Assets(), "Unlit");
    auto mesh = std::make_shared<Mesh>();
    const std::array<Vec3, 3> vertices{Vec3(0, 0, 0), Vec3(0, 1, 0), Vec3(1, 0, 0)};
    mesh->SetVertices(vertices);
    mesh->SetTriangles(std::array{0, 1, 2});
    std::vector<std::shared_ptr<Material>> materials;
    for (int i = 0; i < state.range(0); ++i) materials.push_back(std::make_shared<Material>(shader));

    DrawList list;
    const View view({0, 0, -10}, Quat(1, 0, 0, 0), {});
    for ([[maybe_unused]] auto iteration : state) {
        list.Begin(view);
        for (std::size_t i = 0; i < materials.size(); ++i) {
            list.BeginRenderer({});
            list.Add({.Mesh = mesh.get(),
                      .Material = materials[i].get(),
                      .ToWorld = ComposeMatrix(Vec3(0, 0, static_cast<float>(i % 7)), Quat(1, 0, 0, 0), Vec3(1))});
        }
        benchmark::DoNotOptimize(list.SortForCamera().size());
    }
}
BENCHMARK(DrawListOfDistinctMaterials)->Name("Growth/DrawListOfDistinctMaterials")->Apply([](auto* b) {
    AtThreeSizes(b, 1000);
});

/// Touch zones stacked under a mouse pointer that hovers, as a deck of cards under the finger: one frame.
void StackedTouchZones(benchmark::State& state) {
    const Log::Redirection quiet = Quiet();
    Testing::Stage stage;
    Corvand::RegisterComponents(stage.Scene().Components());
    stage.Device().SetScreenSize({1000, 1000});
    std::string zones;
    for (int i = 0; i < state.range(0); ++i) {
        zones += fmt::format("\n      - {{ position: [0, 0, {}], ColliderInteractor: {{ Collider: Circle }} }}", i);
    }
    stage.LoadText(R"(
children:
  - { tag: Globals, Globals: {}, children: [{ PlatformGlobals: {} }] }
  - { tag: MainCamera, position: [0, 0, -10], Camera: { IsOrthographic: true }, OrthoCamera: { ViewDesignSize: 10 } }
  - name: Holder
    PureCameraInteractor: {}
    ColliderInteractorHolder: { InteractiveLayerMask: Default, IsTouch1Over: true }
    children:)" + zones);
    stage.Device().Input().MovePointer({500, 500});
    stage.Step(2);
    for ([[maybe_unused]] auto iteration : state) stage.Step();
}
BENCHMARK(StackedTouchZones)->Name("Growth/StackedTouchZones")->Apply([](auto* b) { AtThreeSizes(b, 250); });

/// One probe among colliders spread over a grid, of which it touches a few.
void OverlapAmongManyColliders(benchmark::State& state) {
    Testing::Stage stage;
    const int side = static_cast<int>(std::sqrt(static_cast<double>(state.range(0))));
    for (int i = 0; i < side * side; ++i) {
        stage.Create<CircleCollider2D>("", nullptr)
            .GetTransform()
            .SetPosition(Vec3(static_cast<float>(i % side), static_cast<float>(i / side), 0));
    }
    stage.Step();
    const Physics2D& physics = stage.Scene().System<Physics2D>();
    for ([[maybe_unused]] auto iteration : state) {
        for (int probe = 0; probe < 100; ++probe) {
            benchmark::DoNotOptimize(physics.OverlapCircle(
                Vec2(static_cast<float>(probe % side), static_cast<float>(probe / 7 % side)), 0.7f, LayerMask::All()));
        }
    }
}
BENCHMARK(OverlapAmongManyColliders)->Name("Growth/OverlapAmongManyColliders")->Apply([](auto* b) {
    AtThreeSizes(b, 1024);
});

/// Animators switched on and then destroyed together, as when a big menu is unloaded.
void AnimatorsDestroyedTogether(benchmark::State& state) {
    Testing::Stage stage;
    std::vector<SceneObject*> objects(state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        for (SceneObject*& object : objects) object = &stage.Create<Animator>().GetObject();
        stage.Step();
        state.ResumeTiming();
        for (SceneObject* object : objects) stage.Scene().Destroy(*object);
        stage.Step();
    }
}
BENCHMARK(AnimatorsDestroyedTogether)->Name("Growth/AnimatorsDestroyedTogether")->Apply([](auto* b) {
    AtThreeSizes(b, 500);
});

class PoolEntry : public Component {};

/// Every entry of a pool taken, handed back in the order given, and reclaimed.
template <bool IsReversed>
void PoolHandBacks(benchmark::State& state) {
    Testing::Stage stage;
    std::vector<PoolEntry*> entries;
    for (int i = 0; i < state.range(0); ++i) entries.push_back(&stage.Create<PoolEntry>());
    Corvand::Visuals::PoolLists<PoolEntry> lists("entry");
    for (PoolEntry* entry : entries) lists.AddFree(*entry);
    std::vector<PoolEntry*> taken;
    for ([[maybe_unused]] auto iteration : state) {
        taken.clear();
        while (taken.size() < entries.size()) taken.push_back(lists.Take("pool"));
        if (IsReversed) std::ranges::reverse(taken);
        for (PoolEntry* entry : taken) lists.HandBack(*entry);
        lists.Reclaim([](const PoolEntry&) { return false; }, [](PoolEntry&) {});
    }
}
BENCHMARK(PoolHandBacks<false>)->Name("Growth/PoolHandBacksInTakenOrder")->Apply([](auto* b) {
    AtThreeSizes(b, 1000);
});
BENCHMARK(PoolHandBacks<true>)->Name("Growth/PoolHandBacksReversed")->Apply([](auto* b) { AtThreeSizes(b, 1000); });

}  // namespace

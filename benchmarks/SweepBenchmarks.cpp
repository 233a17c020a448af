// The public operations that a game repeats per object, each at three sizes n, 4n and 16n, to show how they grow.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/Physics/Body2D.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Widgets/Canvas.h"
#include "engine/Widgets/RectTransform.h"
#include "tests/Support/Drawing.h"
#include "tests/Support/Stage.h"

namespace {

using namespace Engine;

benchmark::internal::Benchmark* AtThreeSizes(benchmark::internal::Benchmark* benchmark, int n) {
    return benchmark->Arg(n)->Arg(4 * n)->Arg(16 * n)->Unit(benchmark::kMillisecond);
}

class Ticker : public Component {
public:
    Handle<Ticker> Neighbour;
    int Ticks = 0;

    static void Describe(Fields<Ticker>& fields) {
        fields.Add("Neighbour", &Ticker::Neighbour);
        fields.Add("Ticks", &Ticker::Ticks);
    }

protected:
    void OnFrame(float) override { ++Ticks; }
};

/// A scene file of n objects, each with a component that points at the one before it, loaded and replaced.
void LoadFlat(benchmark::State& state) {
    Testing::Stage stage;
    stage.Scene().Components().Add<Ticker>();
    std::string file = "children:\n  - { name: O0, Ticker: {} }\n";
    for (int i = 1; i < state.range(0); ++i)
        file += fmt::format("  - {{ name: O{}, Ticker: {{ Neighbour: /O{} }} }}\n", i, i - 1);
    stage.Scene().Assets().AddFile("Flat.yaml", file);
    for ([[maybe_unused]] auto iteration : state) stage.Scene().Load("Flat");
}
BENCHMARK(LoadFlat)->Name("Sweep/LoadFlat")->Apply([](auto* b) { AtThreeSizes(b, 250); });

/// A template of one object with n children, each overridden by the scene file that places it.
void TemplateOverrides(benchmark::State& state) {
    Testing::Stage stage;
    stage.Scene().Components().Add<Ticker>();
    std::string children;
    std::string overrides;
    for (int i = 0; i < state.range(0); ++i) {
        children += fmt::format("{{ name: C{}, Ticker: {{}} }}, ", i);
        overrides += fmt::format("C{}: {{ Ticker: {{ Ticks: {} }} }}, ", i, i);
    }
    stage.Scene().Assets().AddFile("Templates.yaml", "Big: { children: [" + children + "] }\n");
    stage.Scene().Assets().AddFile("Placed.yaml", "children: [{ from: Big, overrides: {" + overrides + "} }]\n");
    for ([[maybe_unused]] auto iteration : state) stage.Scene().Load("Placed");
}
BENCHMARK(TemplateOverrides)->Name("Sweep/TemplateOverrides")->Apply([](auto* b) { AtThreeSizes(b, 250); });

/// A tree of n objects that point at each other, copied.
void CopyTree(benchmark::State& state) {
    Testing::Stage stage;
    SceneObject& root = stage.Scene().CreateObject("root");
    Ticker* previous = nullptr;
    for (int i = 0; i < state.range(0); ++i) {
        Ticker& ticker = stage.Create<Ticker>("", &root.GetTransform());
        ticker.Neighbour = previous;
        previous = &ticker;
    }
    for ([[maybe_unused]] auto iteration : state) {
        SceneObject& copy = stage.Scene().Copy(root);
        state.PauseTiming();
        stage.Scene().Destroy(copy);
        stage.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(CopyTree)->Name("Sweep/CopyTree")->Apply([](auto* b) { AtThreeSizes(b, 1000); });

/// n objects with a per-frame call: one frame.
void Frame(benchmark::State& state) {
    Testing::Stage stage;
    for (int i = 0; i < state.range(0); ++i) stage.Create<Ticker>();
    stage.Step();
    for ([[maybe_unused]] auto iteration : state) stage.Step();
}
BENCHMARK(Frame)->Name("Sweep/Frame")->Apply([](auto* b) { AtThreeSizes(b, 1000); });

/// n falling bodies with boxes, made and destroyed together in the order of creation or the reverse.
template <bool IsReversed>
void DestroyBodies(benchmark::State& state) {
    Testing::Stage stage;
    std::vector<SceneObject*> objects(state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        for (std::size_t i = 0; i < objects.size(); ++i) {
            objects[i] = &stage.Create<BoxCollider2D>().GetObject();
            objects[i]->GetTransform().SetPosition(
                Vec3(static_cast<float>(i % 100) * 2, static_cast<float>(i / 100) * 2, 0));
            objects[i]->AddComponent<Body2D>();
        }
        stage.Step();
        state.ResumeTiming();
        if (IsReversed) std::ranges::reverse(objects);
        for (SceneObject* object : objects) stage.Scene().Destroy(*object);
        stage.Step();
    }
}
BENCHMARK(DestroyBodies<false>)->Name("Sweep/DestroyBodies")->Apply([](auto* b) { AtThreeSizes(b, 250); });
BENCHMARK(DestroyBodies<true>)->Name("Sweep/DestroyBodiesReversed")->Apply([](auto* b) { AtThreeSizes(b, 250); });

/// n colliders without bodies, destroyed together.
void DestroyColliders(benchmark::State& state) {
    Testing::Stage stage;
    std::vector<SceneObject*> objects(state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        for (SceneObject*& object : objects) object = &stage.Create<CircleCollider2D>().GetObject();
        stage.Step();
        state.ResumeTiming();
        for (SceneObject* object : objects) stage.Scene().Destroy(*object);
        stage.Step();
    }
}
BENCHMARK(DestroyColliders)->Name("Sweep/DestroyColliders")->Apply([](auto* b) { AtThreeSizes(b, 1000); });

/// Each of n siblings moved to the end, as a canvas does with its panels, and then asked for its index.
void SiblingOrder(benchmark::State& state) {
    Testing::Stage stage;
    SceneObject& parent = stage.Scene().CreateObject("parent");
    std::vector<Transform*> children;
    for (int i = 0; i < state.range(0); ++i)
        children.push_back(&stage.Scene().CreateObject("", &parent.GetTransform()).GetTransform());
    for ([[maybe_unused]] auto iteration : state) {
        for (Transform* child : children) child->SetSiblingIndex(parent.GetTransform().Children().size());
        int sum = 0;
        for (const Transform* child : children) sum += child->SiblingIndex();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(SiblingOrder)->Name("Sweep/SiblingOrder")->Apply([](auto* b) { AtThreeSizes(b, 1000); });

/// The path of every root found, and the tag of the last.
void Find(benchmark::State& state) {
    Testing::Stage stage;
    std::vector<std::string> names;
    for (int i = 0; i < state.range(0); ++i) names.push_back(stage.Scene().CreateObject(fmt::format("O{}", i)).Name());
    stage.Scene().CreateObject("Tagged").SetTag("Wanted");
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(stage.Scene().FindWithTag("Wanted"));
        benchmark::DoNotOptimize(stage.Scene().Find(names.back()));
    }
}
BENCHMARK(Find)->Name("Sweep/FindOne")->Apply([](auto* b) { AtThreeSizes(b, 1000); });

/// n widgets side by side under a canvas, or nested n deep, switched on and laid out for a frame.
template <bool IsNested>
void Layout(benchmark::State& state) {
    Testing::Stage stage;
    SceneObject& canvas = stage.Create<Canvas>("canvas").GetObject();
    SceneObject& top = stage.Scene().CreateObject("top", &canvas.GetTransform());
    top.SetActive(false);
    Transform* parent = &top.GetTransform();
    for (int i = 0; i < state.range(0); ++i) {
        RectTransform& rect = stage.Create<RectTransform>("", parent);
        rect.SetAnchor({0.5f, 0.5f});
        rect.SetSize({10, 10});
        if (IsNested) parent = &rect.GetTransform();
    }
    for ([[maybe_unused]] auto iteration : state) {
        top.SetActive(true);
        stage.Step();
        top.SetActive(false);
    }
}
BENCHMARK(Layout<false>)->Name("Sweep/LayoutSideBySide")->Apply([](auto* b) { AtThreeSizes(b, 250); });
BENCHMARK(Layout<true>)->Name("Sweep/LayoutNested")->Apply([](auto* b) { AtThreeSizes(b, 250); });

/// n widgets nested n deep, already on: the frame's layout alone, after the canvas has been resized.
void NestedLayoutFrame(benchmark::State& state) {
    Testing::Stage stage;
    Transform* parent = &stage.Create<Canvas>("canvas").GetTransform();
    for (int i = 0; i < state.range(0); ++i) parent = &stage.Create<RectTransform>("", parent).GetTransform();
    stage.Step();
    bool isWide = false;
    for ([[maybe_unused]] auto iteration : state) {
        stage.Device().SetScreenSize({(isWide = !isWide) ? 800 : 600, 600});
        stage.Step();
    }
}
BENCHMARK(NestedLayoutFrame)->Name("Sweep/LayoutNestedFrame")->Apply([](auto* b) { AtThreeSizes(b, 250); });

/// n small cubes, each with a material of its own, drawn in software at a small size: one frame.
void Draw(benchmark::State& state) {
    Testing::Stage stage;
    stage.Device().SetScreenSize({160, 120});
    const Testing::Drawing drawing;
    std::string cubes;
    const int side = static_cast<int>(std::sqrt(static_cast<double>(state.range(0))));
    for (int i = 0; i < side * side; ++i) {
        cubes += fmt::format(
            "  - {{ position: [{}, {}, 0], scale: 0.02, MeshFilter: {{ Mesh: {{ Shape: Cube }} }}, "
            "MeshRenderer: {{ Material: {{ _Color: '#{:06X}' }} }} }}\n",
            (i % side) * 0.03f - 1, (i / side) * 0.03f - 1, i * 2654435761u % 0xFFFFFF);
    }
    stage.LoadText("children:\n  - { tag: MainCamera, position: [0, 0, -4], Camera: {} }\n" + cubes);
    stage.Step();
    for ([[maybe_unused]] auto iteration : state) stage.Step();
}
BENCHMARK(Draw)->Name("Sweep/DrawDistinctMaterials")->Apply([](auto* b) { AtThreeSizes(b, 256); });

}  // namespace

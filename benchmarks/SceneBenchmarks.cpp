#include <benchmark/benchmark.h>

#include "tests/Support/Stage.h"

namespace {

using namespace Engine;

class Spinner : public Component {
protected:
    void OnFrame(float seconds) override {
        GetTransform().SetLocalRotation(AngleAxis(90 * seconds, {0, 1, 0}) * GetTransform().LocalRotation());
    }
};

/// Half the objects are roots and half are siblings under one parent, as either list could make destruction quadratic.
void Objects(benchmark::State& state) {
    Testing::Stage stage;
    std::vector<SceneObject*> objects(state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        for (std::size_t i = 0; i < objects.size(); ++i) {
            Transform* parent = i % 2 == 1 ? &objects[0]->GetTransform() : nullptr;
            objects[i] = &stage.Create<Spinner>("Spinner", parent).GetObject();
        }
        stage.Step(3);
        for (SceneObject* object : objects) stage.Scene().Destroy(*object);
        stage.Step();
    }
}
BENCHMARK(Objects)->Name("Scene/Objects")->Arg(1000)->Arg(16000)->Unit(benchmark::kMillisecond);

}  // namespace

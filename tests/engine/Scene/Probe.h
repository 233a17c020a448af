#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Scene/Binding.h"
#include "engine/Scene/Scene.h"

namespace Testing {

using Trace = std::vector<std::string>;

/// Writes "Object.Call" into the scene's trace for every call that it gets, and then runs what a test has hooked in.
class Probe : public Engine::Component {
public:
    std::function<void(std::string_view call)> Hook;

    static Trace TakeTrace() { return std::exchange(Engine::Scene::Current().Shared<Trace>(), {}); }

protected:
    void OnBake() override { Note(GetScene().IsPlaying() ? "BakeWhilePlaying" : "Bake"); }
    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnDisable() override { Note("Disable"); }
    void OnFirstFrame() override { Note("First"); }
    void OnPhysicsStep(float) override { Note("Physics"); }
    void OnFrame(float) override { Note("Frame"); }
    void OnAfterUpdate() override { Note("After"); }
    void OnDestroy() override { Note("Destroy"); }

private:
    void Note(const char* call) {
        GetScene().Shared<Trace>().push_back(GetObject().Name() + "." + call);
        if (Hook) Hook(call);
    }
};

}  // namespace Testing

#pragma once

#include <functional>
#include <string>

#include "engine/Scene/Scene.h"

namespace Testing {

/// Runs the scene's StartUpCall::Action once, from the call that it names ("Create" or "Enable"), as start-up code
/// of a game does; then reads its own object, as such code goes on to do.
class StartUpCaller : public Engine::Component {
public:
    struct Plan {
        std::string Call;
        std::function<void()> Action;
    };

    /// A new object with a caller on it, switched on outside any frame.
    static void Run(Engine::Scene& scene, std::string call, std::function<void()> action) {
        scene.Shared<Plan>() = {std::move(call), std::move(action)};
        Engine::SceneObject& object = scene.CreateObject("caller");
        object.SetActive(false);
        object.AddComponent<StartUpCaller>();
        object.SetActive(true);
    }

protected:
    void OnCreate() override { RunIf("Create"); }
    void OnEnable() override { RunIf("Enable"); }

private:
    void RunIf(std::string_view call) {
        Plan& plan = GetScene().Shared<Plan>();
        if (plan.Call == call && plan.Action) std::exchange(plan.Action, nullptr)();
        mLastCall = GetObject().Name() + "." + std::string(call);
    }

    std::string mLastCall;
};

}  // namespace Testing

/*
 * Probes append one text per hook, such as "loading A", to a single list held by the scene, so a
 * test can compare the order of hooks across objects. Tests build the tree with Add, drive the
 * scene or a probe, and read the list through Calls.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/Common/LoadableComponent.h"
#include "tests/Support/SceneTest.h"

namespace Testing {

struct HookCalls : std::vector<std::string> {};

/// Notes each of its hooks with its object's name.
class Probe : public Corvand::Common::LoadableComponent {
public:
    std::function<void()> WhileLoading;
    std::function<void()> WhileDestroying;

protected:
    void OnComponentIsAwaking() override { Note("awake "); }
    void OnComponentIsLoading() override {
        Note("loading ");
        // Runs after the note, so a callback that throws or loads another probe finds this hook
        // already listed.
        if (WhileLoading) WhileLoading();
    }
    void OnComponentIsLoaded() override { Note("loaded "); }
    void OnComponentIsDestroying() override {
        Note("destroy ");
        if (WhileDestroying) WhileDestroying();
    }

private:
    void Note(const char* hook) { GetScene().Shared<HookCalls>().push_back(hook + GetObject().Name()); }
};

class LifecycleTest : public SceneTest {
protected:
    std::vector<std::string>& Calls() { return Scene().Shared<HookCalls>(); }

    Probe& Add(std::string name, Corvand::Common::ObjectRef parent = nullptr, bool isActive = true) {
        Engine::SceneObject& object = Scene().CreateObject(std::move(name), parent.GetTransform());
        // Set before the probe is added, so an inactive object's probe gets no awake hook here.
        object.SetActive(isActive);
        return object.AddComponent<Probe>();
    }
};

}  // namespace Testing

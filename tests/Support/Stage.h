#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/Device/WindowlessDevice.h"
#include "engine/Scene/Scene.h"

namespace Testing {

/// A scene with the engine's modules on a windowless device, stepped by hand.
class Stage {
public:
    /// `program` names the first assets folder, as for StandardAssetFolders. Without a data folder nothing is saved.
    explicit Stage(std::string program = "samples", const std::filesystem::path& dataFolder = {});
    /// Fails the running test when the device, quitting, saved into a TemporaryFolder that was already removed:
    /// such a folder should outlive the stage, or the stage restart before the folder goes.
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    Engine::WindowlessDevice& Device() { return *mDevice; }
    Engine::Scene& Scene() { return *mScene; }

    /// Quits and starts again with a new device and an empty scene.
    void Restart(const std::filesystem::path& dataFolder = {});

    float FrameSeconds = 1.0f / 60;

    void Step(int frames = 1);
    void RunFor(float seconds);
    /// Steps until the condition holds; false when it still does not after `limitSeconds`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 10);
    /// Presses and releases at a pixel, which takes two frames.
    void Tap(const Engine::Vec2& pixel);

    /// Adds the objects of a scene file that is given as text, under the name Test.yaml.
    void LoadText(const std::string& yaml);

    /// The object at a path from the scene's roots; throws when there is none.
    Engine::SceneObject& ObjectAt(std::string_view path);

    template <class T>
    T& ComponentAt(std::string_view path) {
        T* component = ObjectAt(path).GetComponent<T>();
        if (!component) throw Engine::Error(std::string(path) + " has no " + Engine::TypeName(typeid(T)));
        return *component;
    }

    /// A new object with one component.
    template <class T>
    T& Create(std::string name = "", Engine::Transform* parent = nullptr) {
        return Scene().CreateObject(std::move(name), parent).template AddComponent<T>();
    }

private:
    std::string mProgram;
    std::optional<Engine::WindowlessDevice> mDevice;
    std::optional<Engine::Scene> mScene;
};

}  // namespace Testing

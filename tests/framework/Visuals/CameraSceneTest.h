#pragma once

#include <string>

#include "engine/Rendering/Camera.h"
#include "framework/Components.h"
#include "framework/Visuals/Cameras/OrthoCamera.h"
#include "tests/Support/SceneTest.h"

namespace Testing {

MATCHER_P(IsNearVector, expected, "") {
    const auto difference = arg - expected;
    *result_listener << "which is off by " << glm::length(difference);
    return glm::length(difference) < 1e-3f;
}

inline auto IsNear(float x, float y) {
    return IsNearVector(Engine::Vec2(x, y));
}

inline auto IsNear(float x, float y, float z) {
    return IsNearVector(Engine::Vec3(x, y, z));
}

inline auto IsNear(float x, float y, float z, float w) {
    return IsNearVector(Engine::Vec4(x, y, z, w));
}

inline Engine::Vec4 Numbers(const Engine::Rect& rect) {
    return {rect.Min(), rect.Size()};
}

/// A scene with the singleton and an OrthoCamera whose view is 10 high, on a screen of 200 by 100 pixels.
class CameraSceneTest : public SceneTest {
protected:
    CameraSceneTest() {
        Corvand::RegisterComponents(Scene().Components());
        Device().SetScreenSize({200, 100});
    }

    /// Loads without stepping. `objects` are items of a list, indented by two; `camera` changes the camera's object.
    void Build(const std::string& objects = "", const std::string& camera = "") {
        LoadText("children:\n  - { from: Visuals/Globals }\n  - { from: Visuals/Camera, name: Camera, " + camera +
                 " }\n" + objects);
    }

    void Start(const std::string& objects = "", const std::string& camera = "") {
        Build(objects, camera);
        Step();
    }

    Corvand::Visuals::OrthoCamera& Camera() { return ComponentAt<Corvand::Visuals::OrthoCamera>("Camera"); }
};

}  // namespace Testing

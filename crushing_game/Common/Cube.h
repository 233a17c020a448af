#pragma once

#include <memory>
#include <optional>
#include <tuple>

#include "engine/Rendering/Mesh.h"
#include "engine/Scene/Component.h"

/// A bevelled box on a fixed grid, for blocking out scenes. It is built when its file is read, and destroys itself
/// when it is clicked.
class Cube : public Engine::Component {
public:
    static inline const Engine::Vec3 GridStep{0.5f};
    static inline const Engine::Vec3 GridPhysicSizeOffset{-0.001f, -0.001f, 0};
    static inline const Engine::Vec3 GridOffset{0};

    int GridX = 0;  ///< The centre, in half steps.
    int GridY = 0;
    int GridWidth = 1;  ///< In whole steps.
    int GridHeight = 1;
    float RandomOffsetZ = 0;
    float SizeZ = 0;                           ///< In steps.
    float Edge = 0;                            ///< The bevel's width.
    std::shared_ptr<Engine::Mesh> MeshSource;  ///< A bevelled unit cube.
    std::shared_ptr<Engine::Mesh> MeshGenerated;

    /// Rebuilds the cube when an input has changed.
    void RefreshIt();

    static void Describe(Engine::Fields<Cube>& fields);

protected:
    void OnBake() override { RefreshIt(); }
    void OnFrame(float seconds) override;

private:
    void FitColliders(const Engine::Vec3& size);
    void BuildMesh(const Engine::Vec3& size);

    std::optional<std::tuple<int, int, int, int, float, float, float>> mBuiltInputs;
};

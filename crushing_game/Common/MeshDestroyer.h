#pragma once

#include <memory>
#include <vector>

#include "crushing_game/Common/PartMesh.h"
#include "framework/Common/LoadableComponent.h"

namespace Engine {
class Camera;
class Material;
}  // namespace Engine

namespace Corvand::Common {

/// Shatters its object's mesh into piece objects. Each cascade cuts every piece of the one before with a random plane,
/// across x, y and z in turn.
class MeshDestroyer : public LoadableComponent {
public:
    using Objects = std::vector<Engine::SceneObject*>;

    int DestroyCascadeOffset = 0;  ///< The first cascade's index.
    int DestroyCascades = 1;
    /// Above 0 it sets the two fields before it: each axis is halved until it is shorter than this.
    float DestroyCascadesBySize = 0;
    /// A nudged plane can miss its piece, so the count is a matter of luck. Fewer than this are cut again, a few times.
    int DestroyPiecesMinimum = 0;
    float DestroyExplodingForce = 0;
    /// Above 0, planes lie across the cascade's axis, at 1 exactly through the middle. At 0 they lie anyhow.
    float DestroyHalfRatio = 0;
    Engine::Vec3 DestroyForceOffset;        ///< Added to each piece's direction from the centre.
    Engine::Vec3 DestroyForceRandomOffset;  ///< The same, at random within plus and minus this.
    Engine::Vec3 DestroyForceScale;         ///< Multiplies the start velocity, so by default pieces start at rest.
    std::shared_ptr<Engine::Material> InnerMaterial;  ///< Of the cut faces.
    bool IsDestroySource = false;                     ///< Otherwise DestroyMesh deactivates it.
    float chanceToPartGettingCollider = 1;
    bool IsPartGettingRigidbody = false;
    bool IsPartGettingMeshDestroyer = false;
    /// For debugging: any press of button 0 shatters the object, and a drag with button 1 slices it.
    bool xAutoDestroyingAndSlicing = true;

    // The pieces go under `partsT` and are appended to `partObjects`; either may be null. Nothing happens without a
    // MeshFilter.
    void DestroyMesh(Engine::Transform* partsT, Objects* partObjects);
    /// Cuts once, through two world points and the camera (the main one for null), and destroys this object.
    void SliceMesh(const Engine::Vec3& p0, const Engine::Vec3& p1, const Engine::Camera* camera,
                   Engine::Transform* partsT, Objects* partObjects);
    /// The same with a plane in this object's space.
    void SliceMesh(const Engine::Plane& plane, Engine::Transform* partsT, Objects* partObjects);

    static void Describe(Engine::Fields<MeshDestroyer>& fields);

protected:
    void OnFirstFrame() override {}
    void OnFrame(float seconds) override;

private:
    std::optional<PartMesh> WholePart();
    std::vector<PartMesh> RunCascades(const PartMesh& whole);
    Engine::Plane DrawPlane(const Engine::Bounds& bounds, int axis) const;
    void MakePartObjects(std::vector<PartMesh>& parts, Engine::Transform* partsT, Objects* partObjects) const;
    Engine::Vec3 DrawStartVelocity(const PartMesh& part) const;

    Engine::Bounds meshBounds;
    Engine::Vec3 xPressedOnAt;
};

}  // namespace Corvand::Common

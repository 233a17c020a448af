/*
 * Turns the outline of a mesh sprite into collider paths on the first frame, then draws those
 * paths as thin white quads on a child object. The drawing is made from what the collider holds
 * after the conversion, not from the sprite, so it shows the conversion's real result.
 */
#pragma once

#include "engine/Rendering/Material.h"
#include "engine/Rendering/RenderSystem.h"
#include "framework/Common/Toolkit/Creation.h"
#include "framework/Visuals/Meshes/Mesh2DColliderTools.h"
#include "framework/Visuals/Meshes/MeshSprite.h"

namespace Samples {

/// Gives its object's polygon collider the outline of its mesh sprite, and draws what the collider got.
class MeshShow : public Engine::Component {
public:
    int Resolution = 0;  ///< Above 0, the sprite first becomes a circle or a ring.
    Engine::Vec2 Angles;
    Engine::Vec3 SizeRatio{1, 1, 0.25f};

    static void Describe(Engine::Fields<MeshShow>& fields) {
        fields.Add("Resolution", &MeshShow::Resolution);
        fields.Add("Angles", &MeshShow::Angles);
        fields.Add("SizeRatio", &MeshShow::SizeRatio);
    }

protected:
    void OnFirstFrame() override {
        auto& sprite = GetObject().GetOrAddComponent<MeshSprite>();
        sprite.LoadComponent();
        if (Resolution > 0) sprite.CreateCircle(Resolution, Angles.x, Angles.y, SizeRatio, {0.5f, 0.5f});
        // The conversion is given only this component, so the collider is put on the object
        // beforehand. The reference is read after the conversion, when the paths are filled.
        const auto& collider = GetObject().GetOrAddComponent<Engine::PolygonCollider2D>();
        Corvand::Visuals::Mesh2DColliderTools::ConvertIt(this);
        Draw(collider.Paths());
    }

private:
    using MeshSprite = Corvand::Visuals::MeshSprite;

    static constexpr float HalfLineWidth = 0.016f;

    void Draw(const std::vector<Engine::Path2D>& paths) {
        auto& lines = *Corvand::Common::Toolkit::CreateObject<MeshSprite>("Outline", this);
        // Moved off the sprite's plane, so that the two do not share a depth.
        lines.GetTransform().SetLocalPosition({0, 0, -0.1f});
        lines.DefaultMaterial = Engine::RenderSystem::Current().BuiltInMaterial("Sprite");
        // Quads are added between this call and FinishMesh.
        lines.PrepareMeshForCreating();
        for (const Engine::Path2D& path : paths) {
            // The remainder closes the path: with four points, the last line joins point 3 to
            // point 0.
            for (std::size_t i = 0; i < path.size(); ++i)
                AddLine(lines, {path[i], 0}, {path[(i + 1) % path.size()], 0});
        }
        lines.FinishMesh();
    }

    static void AddLine(MeshSprite& lines, const Engine::Vec3& from, const Engine::Vec3& to) {
        // A line from (0, 0) to (1, 0) becomes a quad from -0.008 to 1.008 along x and from -0.016
        // to 0.016 along y. The small overlap at both ends helps to fill the corners between
        // lines.
        const Engine::Vec3 along = Engine::Normalized(to - from) * HalfLineWidth;
        const Engine::Vec3 across(-along.y, along.x, 0);
        const Engine::Vec3 start = from - along / 2.0f;
        const Engine::Vec3 end = to + along / 2.0f;
        lines.AddQuadToMesh(start + across, end + across, start - across, end - across, {}, {}, Engine::Color::White());
    }
};

}  // namespace Samples

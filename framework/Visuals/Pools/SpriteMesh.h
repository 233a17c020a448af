#pragma once

#include <memory>

#include "framework/Common/LoadableComponent.h"

namespace Engine {
class Mesh;
}

namespace Corvand::Visuals {

class AnySprite;

/// Makes a mesh of its own from the one that a sprite is drawn with.
class SpriteMesh : public Common::LoadableComponent {
public:
    Engine::Handle<AnySprite> SourceSprite;  ///< When empty, the first sprite on this object or below it.
    bool HasFilter = false;                  ///< This object shows the mesh.

    /// A new mesh at every call; null when there is no source, or it has no image.
    std::shared_ptr<Engine::Mesh> RefreshMesh();

    static void Describe(Engine::Fields<SpriteMesh>& fields);
};

}  // namespace Corvand::Visuals

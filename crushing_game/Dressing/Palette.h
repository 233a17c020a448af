#pragma once

#include <memory>
#include <vector>

#include "engine/Rendering/Material.h"
#include "engine/Scene/Component.h"

namespace Tav {

/// Paints shared materials when it starts to run, so that one set of block templates serves every colour scheme and
/// the pieces of a block match it.
class Palette : public Engine::Component {
public:
    std::vector<std::shared_ptr<Engine::Material>> Materials;
    std::vector<Engine::Color> Colors;  ///< One for each material.

    static void Describe(Engine::Fields<Palette>& fields);

protected:
    void OnEnable() override;
};

}  // namespace Tav

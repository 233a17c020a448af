#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/Scene/Component.h"
#include "framework/Plugins/Carvex/solids/Solid.h"

namespace Carvex {
class BooleanModeller;
}
namespace Engine {
class Material;
}

/// Shows the union, intersection or difference of two CSGObjects in their place. The operands are read and cut once,
/// before the first frame; a change of `operation` or `enableOperator` shows at the next physics step.
class CSGOperator : public Engine::Component {
public:
    enum class OperatorType { Union, Intersection, Difference };
    friend constexpr auto NamesOf(OperatorType) { return std::array{"Union", "Intersection", "Difference"}; }

    OperatorType operation = OperatorType::Union;
    Engine::Handle<Engine::SceneObject> objectA;
    Engine::Handle<Engine::SceneObject> objectB;
    Engine::Handle<Engine::SceneObject> output;
    std::shared_ptr<Engine::Material> ObjMaterial;
    bool enableOperator = false;  ///< Toggling it applies the operation again; its value means nothing.

    CSGOperator();
    ~CSGOperator() override;

    /// Shows the result on `output` and hides the operands. Throws Engine::Error without an output, or before the
    /// operands have been read.
    void ApplyCSG();

    static void Describe(Engine::Fields<CSGOperator>& fields);

protected:
    void OnFirstFrame() override;
    void OnPhysicsStep(float seconds) override;

private:
    std::unique_ptr<Carvex::BooleanModeller> modeller;
    Carvex::Solid temp;                  ///< The last result.
    std::optional<OperatorType> lastop;  ///< None until the first application.
    bool lasten = false;
};

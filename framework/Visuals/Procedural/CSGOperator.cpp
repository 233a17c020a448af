/*
 * Feeds the solids of two scene objects to a boolean modeller and puts the chosen result on a
 * third object. The first frame builds the modeller; after that, each physics step compares the
 * operation and the toggle with those last applied and applies again on a difference. Without both
 * operands there is no modeller, and the steps do nothing.
 */
#include "framework/Visuals/Procedural/CSGOperator.h"

#include "engine/Core/Log.h"
#include "engine/Rendering/Material.h"
#include "engine/Scene/Scene.h"
#include "framework/Plugins/Carvex/BooleanModeller.h"
#include "framework/Visuals/Procedural/CSGObject.h"
#include "framework/Visuals/Procedural/CSGSceneObject.h"

namespace {

// Null covers a missing object, one without a CSGObject and one without a solid.
const Carvex::Solid* SolidOf(const Engine::SceneObject* object) {
    CSGObject* holder = object ? object->GetComponent<CSGObject>() : nullptr;
    return holder ? holder->GetSolid() : nullptr;
}

}  // namespace

// Both are defined here because the unique_ptr member needs the complete BooleanModeller, which
// the header only declares.
CSGOperator::CSGOperator() = default;
CSGOperator::~CSGOperator() = default;

void CSGOperator::Describe(Engine::Fields<CSGOperator>& fields) {
    fields.Add("operation", &CSGOperator::operation);
    fields.Add("objectA", &CSGOperator::objectA);
    fields.Add("objectB", &CSGOperator::objectB);
    fields.Add("output", &CSGOperator::output);
    fields.Add("ObjMaterial", &CSGOperator::ObjMaterial);
    fields.Add("enableOperator", &CSGOperator::enableOperator);
}

void CSGOperator::OnFirstFrame() {
    const Carvex::Solid* solidA = SolidOf(objectA);
    if (!solidA) return Engine::Log::Error("ObjectA is not a CSGObject.");
    const Carvex::Solid* solidB = SolidOf(objectB);
    if (!solidB) return Engine::Log::Error("ObjectB is not a CSGObject.");
    modeller = std::make_unique<Carvex::BooleanModeller>(*solidA, *solidB);
}

void CSGOperator::OnPhysicsStep(float) {
    // An empty lastop differs from every operation, so the first step with a modeller applies even
    // while enableOperator is false.
    if (modeller && (enableOperator != lasten || operation != lastop)) ApplyCSG();
}

void CSGOperator::ApplyCSG() {
    if (!modeller) throw Engine::Error("CSGOperator::ApplyCSG: The operands have not been read: " + ToString(this));
    // Noted first, so that a failure is reported once and not at every step.
    lasten = enableOperator;
    lastop = operation;
    if (!output) throw Engine::Error("CSGOperator::ApplyCSG: There is no output: " + ToString(this));

    switch (operation) {
        case OperatorType::Union: temp = modeller->getUnion(); break;
        case OperatorType::Intersection: temp = modeller->getIntersection(); break;
        case OperatorType::Difference: temp = modeller->getDifference(); break;
    }
    CSGSceneObject::GenerateMesh(*output, ObjMaterial, temp);
    // Comes after GenerateMesh, which adds the MeshFilter that GenerateSolid insists on.
    if (auto* holder = output->GetComponent<CSGObject>()) holder->GenerateSolid();
    for (Engine::SceneObject* operand : {objectA.Get(), objectB.Get()}) {
        if (operand) operand->SetActive(false);
    }
}

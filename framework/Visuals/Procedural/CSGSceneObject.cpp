/*
 * Turns a solid into something an object can draw: the conversion supplies the filter's mesh, and
 * the renderer is given a material list of exactly one entry.
 */
#include "framework/Visuals/Procedural/CSGSceneObject.h"

#include "engine/Rendering/MeshRenderer.h"
#include "engine/Scene/SceneObject.h"
#include "framework/Visuals/Procedural/SolidConversion.h"

void CSGSceneObject::GenerateMesh(Engine::SceneObject& object, std::shared_ptr<Engine::Material> material,
                                  const Carvex::Solid& solid) {
    object.GetOrAddComponent<Engine::MeshFilter>().Mesh = Corvand::Visuals::ConvertSolidToMesh(solid);
    object.GetOrAddComponent<Engine::MeshRenderer>().SetMaterials({std::move(material)});
}

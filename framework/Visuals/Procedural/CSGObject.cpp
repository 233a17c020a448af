/*
 * Holds one solid in two forms, as given and as placed in the world, so that each placing starts
 * from the unplaced form.
 */
#include "framework/Visuals/Procedural/CSGObject.h"

#include "engine/Core/Log.h"
#include "engine/Rendering/MeshFilter.h"
#include "engine/Scene/Scene.h"
#include "framework/Visuals/Procedural/SolidConversion.h"

using namespace Corvand::Visuals;

void CSGObject::Describe(Engine::Fields<CSGObject>& fields) {
    fields.Add("MaterialIndex", &CSGObject::MaterialIndex);
    fields.Add("SolidMesh", &CSGObject::SolidMesh);
}

void CSGObject::AssignSolid(std::optional<Carvex::Solid> solid) {
    ownSpaceSolid = solid;
    solidObject = std::move(solid);
}

const Carvex::Solid* CSGObject::GetSolid() {
    // The mesh is converted once; later calls return the stored solid, even if the object has
    // moved since.
    if (!solidObject && SolidMesh) {
        ownSpaceSolid = ConvertMeshToSolid(*SolidMesh, 0);
        solidObject = ownSpaceSolid;
        PlaceSolid(*solidObject, GetTransform().LocalToWorld());
    }
    return solidObject ? &*solidObject : nullptr;
}

void CSGObject::GenerateSolid() {
    // Both forms are needed: a solid put straight into solidObject has no own-space form to start
    // from and stays as it is.
    if (!GetObject().GetComponent<Engine::MeshFilter>()) {
        Engine::Log::Error("No mesh filter to get vertices from.");
    } else if (solidObject && ownSpaceSolid) {
        solidObject = ownSpaceSolid;
        PlaceSolid(*solidObject, GetTransform().LocalToWorld());
    }
}

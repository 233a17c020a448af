/*
 * Describes a filter's one field, the mesh, under the name "Mesh".
 */
#include "engine/Rendering/MeshFilter.h"

#include "engine/Scene/Fields.h"

namespace Engine {

void MeshFilter::Describe(Fields<MeshFilter>& fields) {
    fields.Add("Mesh", &MeshFilter::Mesh);
}

}  // namespace Engine

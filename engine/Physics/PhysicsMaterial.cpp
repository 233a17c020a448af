/*
 * Builds a material from a data node in which either key may be absent; the field then keeps its
 * default, 0.5 for friction and 0 for bounciness.
 */
#include "engine/Physics/PhysicsMaterial.h"

#include "engine/Scene/DataNode.h"

namespace Engine {

std::shared_ptr<PhysicsMaterial> PhysicsMaterial::FromData(const DataNode& data, const FieldReader&) {
    data.AllowOnlyKeys({"Friction", "Bounciness"});
    auto material = std::make_shared<PhysicsMaterial>();
    if (const DataNode* friction = data.Find("Friction")) material->Friction = friction->AsFloat();
    if (const DataNode* bounciness = data.Find("Bounciness")) material->Bounciness = bounciness->AsFloat();
    return material;
}

}  // namespace Engine

/*
 * Runs a class's describe function once, while its ComponentType is constructed, so that later
 * lookups and reads use the finished description.
 */
#include "engine/Scene/ComponentType.h"

#include <algorithm>

namespace Engine {

ComponentType::ComponentType(const std::type_info& type, Factory create, void (*describe)(Description<Component>&),
                             const Overrides& overrides)
    : mName(TypeName(type)), mCreate(create), mOverrides(overrides) {
    mIsKindOf.reserve(256);  // More types than ask, so that a first question in a quiet frame allocates nothing.
    describe(mDescription);
    // Added after the class's own entries: copying, which follows the list's order, sets it last,
    // and a class's own "Enabled" would be found before it.
    Fields<Component>(mDescription).Add("Enabled", &Component::IsEnabled, &Component::SetEnabled);
}

const Operation* ComponentType::FindOperation(std::string_view name) const {
    const auto found = std::ranges::find(mDescription.Operations, name, &Operation::Name);
    return found == mDescription.Operations.end() ? nullptr : &*found;
}

void ComponentType::Read(Component& component, const DataNode& map, const FieldReader& reader) const {
    mDescription.Read(component, map, reader);
}

}  // namespace Engine

/*
 * Supports tracing of object lifetimes and searching for references. The creation and destruction
 * code calls the Detail loggers, which test one shared switch before writing. The search walks
 * objects, their components and the described fields of each, and asks FieldReferencesComponent
 * about every field.
 */
#include "framework/Common/Toolkit/Debugging.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Core/Log.h"
#include "engine/Scene/Scene.h"
#include "framework/Common/LoadableComponent.h"

namespace Corvand::Common::Toolkit {

namespace {

struct DebugSwitches {
    bool IsLoggingCreationsAndDestroys = false;
};

std::string Described(ObjectRef object) {
    return object ? fmt::format("{} ({})", object->Path(), object->InstanceId()) : "null";
}

void LogReference(const Engine::Component& owner, const Engine::Component& component) {
    // A loadable owner is named by its hierarchy path, any other by its object's name alone.
    const auto* loadable = dynamic_cast<const LoadableComponent*>(&owner);
    Engine::Log::Info(
        fmt::format("Ref: Component {} from Object {} references source component {}", owner.GetType().Name(),
                    loadable ? loadable->HierarchyPath() : owner.GetObject().Name(), component.GetType().Name()));
}

}  // namespace

// The switch is looked up through the current scene on each call and returned by reference, so
// callers change it by assignment.
bool& xLogCreationsAndDestroys() {
    return Engine::Scene::Current().Shared<DebugSwitches>().IsLoggingCreationsAndDestroys;
}

void FindObjectsReferencing(std::vector<Engine::SceneObject*>& results, const Engine::Component* component) {
    if (!component) return;
    for (Engine::SceneObject* object : component->GetScene().AllObjects()) {
        for (const auto& owner : object->Components()) {
            for (const auto& field : owner->GetType().FieldList()) {
                if (!FieldReferencesComponent(*owner, *field, component)) continue;
                LogReference(*owner, *component);
                // Two matching fields on one object give two log lines but one entry. The check
                // also covers entries that the caller's vector held beforehand.
                if (std::ranges::find(results, object) == results.end()) results.push_back(object);
            }
        }
    }
}

bool FieldReferencesComponent(const Engine::Component& owner, const Engine::Field& field,
                              const Engine::Component* component) {
    bool isFound = false;
    // The visitor hands each target back unchanged and only notes a match; the |= keeps an early
    // match when later references differ.
    field.VisitReferences(owner, [&](Engine::Entity* target) {
        isFound |= target == component;
        return target;
    });
    return isFound;
}

namespace Detail {

void LogCreation(ObjectRef copy, ObjectRef source) {
    // The switch is tested before the text is built, so no path is put together while logging is
    // off.
    if (xLogCreationsAndDestroys()) Engine::Log::Info("Created:" + Described(copy) + " source:" + Described(source));
}

void LogDestruction(ObjectRef object) {
    if (xLogCreationsAndDestroys()) Engine::Log::Info("Destroys:" + Described(object));
}

void LogDestruction(std::string_view name, std::int64_t id) {
    if (xLogCreationsAndDestroys()) Engine::Log::Info(fmt::format("Destroys:{} ({})", name, id));
}

}  // namespace Detail

}  // namespace Corvand::Common::Toolkit

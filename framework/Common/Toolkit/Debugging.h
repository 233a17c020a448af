#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/Common/ObjectRef.h"

namespace Corvand::Common::Toolkit {

/// The switch, off at first, that logs every copy and destruction that goes through the toolkit.
bool& xLogCreationsAndDestroys();

/// Logs each described field, in the scene or a loaded template, that refers to the component, and appends the objects
/// that hold them to `results`, each once.
void FindObjectsReferencing(std::vector<Engine::SceneObject*>& results, const Engine::Component* component);
/// Also looks into the field's lists and records.
bool FieldReferencesComponent(const Engine::Component& owner, const Engine::Field& field,
                              const Engine::Component* component);

// Requests to a scene editor. The running application has none, so they do nothing.
inline void xPauseEditor(bool /*isPaused*/) {}
template <class T>
std::shared_ptr<T> CreateOrReplaceAsset(const std::shared_ptr<T>& /*asset*/, std::string_view /*path*/) {
    return nullptr;
}

namespace Detail {
// These log only while xLogCreationsAndDestroys() is on.
void LogCreation(ObjectRef copy, ObjectRef source);
void LogDestruction(ObjectRef object);
void LogDestruction(std::string_view name, std::int64_t id);
}  // namespace Detail

}  // namespace Corvand::Common::Toolkit

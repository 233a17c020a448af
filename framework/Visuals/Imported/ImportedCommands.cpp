#include "framework/Visuals/Imported/ImportedCommands.h"

#include <utility>

#include "engine/Scene/SceneObject.h"

namespace Corvand::Visuals {

ImportedCommands* ImportedCommands::ProcessCommands(Engine::SceneObject* object) {
    if (!object) return nullptr;
    auto* commands = object->GetComponent<ImportedCommands>();
    if (!commands && HasCommandMarker(object->Name())) commands = &object->AddComponent<ImportedCommands>();
    // On an inactive object the engine has not done this.
    if (commands) commands->ProcessCommands();
    return commands;
}

void ImportedCommands::ProcessCommands() {
    if (!std::exchange(mIsParsed, true)) mParsed = ParseNameCommands(GetObject().Name());
}

void ImportedCommands::AddCommand(std::string_view type, std::optional<std::string_view> data) {
    ProcessCommands();
    mParsed.Set(type, data);
}

}  // namespace Corvand::Visuals

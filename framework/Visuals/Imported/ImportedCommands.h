#pragma once

#include "engine/Scene/Component.h"
#include "framework/Visuals/Imported/NameCommands.h"

namespace Corvand::Visuals {

/// The commands in its object's name. The name is read once; renaming the object later changes nothing.
class ImportedCommands : public Engine::Component {
public:
    static constexpr char Sign = NameCommands::Sign;
    static constexpr char TypeSign_Z = NameCommands::TypeSign_Z;
    static constexpr char TypeSign_Custom = NameCommands::TypeSign_Custom;
    static constexpr std::string_view Type_Z = "z";     ///< A depth.
    static constexpr std::string_view Type_FixZ = "f";  ///< A fixed place in the drawing order.

    /// The object's commands. The component is added when the name has a marker; otherwise there may be none.
    static ImportedCommands* ProcessCommands(Engine::SceneObject* object);
    void ProcessCommands();

    /// The name without its commands.
    const std::string& SimpleName() const { return mParsed.SimpleName; }
    const std::vector<ImportedCommand>& Commands() const { return mParsed.Commands; }
    int Count() const { return static_cast<int>(Commands().size()); }
    /// Null when there is none. Valid until a command is added.
    const ImportedCommand* GetCommand(std::string_view type) const { return mParsed.Find(type); }
    bool IsCommand(std::string_view type) const { return GetCommand(type) != nullptr; }
    /// Replaces the data of an earlier command of that type.
    void AddCommand(std::string_view type, std::optional<std::string_view> data = {});

protected:
    void OnCreate() override { ProcessCommands(); }

private:
    NameCommands mParsed;
    bool mIsParsed = false;
};

}  // namespace Corvand::Visuals

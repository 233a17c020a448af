#pragma once

#include <any>
#include <string>
#include <type_traits>

#include "engine/Scene/Component.h"
#include "framework/Common/Toolkit/ValueText.h"

namespace Corvand::Panel {

/// A named value that a link carries for its panel.
struct PanelLinkParameter {
    std::string Name;
    std::string ValueText;
    std::any ValueObject;  ///< A scene reference as a Handle<Entity>, or ValueText once it has been parsed.

    /// Leaves `value` as it is when the parameter holds no T and its text does not read as one.
    template <class T>
    void Load(T& value) {
        if (const T* held = std::any_cast<T>(&ValueObject)) {
            value = *held;
        } else if (Common::Toolkit::TryParseString(ValueText, value)) {
            ValueObject = value;
        }
    }

    template <class T>
    void Load(Engine::Handle<T>& value) {
        if (T* target = dynamic_cast<T*>(Reference().Get())) value = target;
    }

    static void Describe(Engine::Fields<PanelLinkParameter>& fields);

private:
    Engine::Handle<Engine::Entity> Reference() const;
    void SetReference(Engine::Handle<Engine::Entity> reference);
};

}  // namespace Corvand::Panel

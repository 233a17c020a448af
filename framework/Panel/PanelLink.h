#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Scene/Codec.h"
#include "framework/Panel/PanelLinkParameter.h"

namespace Corvand::Panel {

class Panel;
class PanelCanvas;

/// What a scene file says about a link.
struct PanelLinkSettings {
    enum class ConstructorPlacement { Owner, Page, Canvas };
    friend constexpr auto NamesOf(ConstructorPlacement) { return std::array{"Owner", "Page", "Canvas"}; }

    std::string LinkedName;        ///< A page, a layer of the canvas's store, or a template.
    bool IsLoadedByOwner = false;  ///< Built when the owner loads, and opened with it.
    ConstructorPlacement Placement = ConstructorPlacement::Owner;  ///< Whose object a built panel is put under.
    bool IsInstanced = false;                                      ///< The owner gets a copy of its own.
    std::vector<PanelLinkParameter> Parameters;

    static void Describe(Engine::Fields<PanelLinkSettings>& fields);
};

/// A panel's reference, by name, to another panel that need not exist yet. In a scene file it is a map of the settings
/// or just the linked name. Everything but ToString needs the link to be registered with its owner, and throws before.
class PanelLink : public PanelLinkSettings {
public:
    Panel* Owner() const;
    void Register(Panel* owner);
    void OnPanelLinkIsRegistered(Panel* owner);

    /// The name of the last copy that the canvas made for this link.
    const std::string& InstancedName() const { return mRegistration.InstancedName; }
    void OnPanelLinkHasInstancedNameForLinkedPanel(std::string name) { mRegistration.InstancedName = std::move(name); }

    Corvand::Panel::PanelCanvas& PanelCanvas() const;
    /// The panel is linked, or can be built.
    bool IsDefined() const;
    /// The panel is a sub-panel of the owner, or a page.
    bool IsLinkedPanel() const { return FindLinkedPanel() != nullptr; }
    /// Throws when nothing is linked.
    Panel& LinkedPanel() const;
    /// Null when nothing is linked, or no T.
    template <class T>
    T* GetLinkedPanel() const {
        return dynamic_cast<T*>(FindLinkedPanel());
    }
    Panel* SourcePanel() const;
    /// Never: a link is built within one call.
    bool IsConstructing() const;

    /// Also when nothing is linked; the predicates below are false then.
    bool IsInactive() const;
    bool IsLoading() const;
    bool IsWaitingBeforeOpening() const;
    bool IsOpening() const;
    bool IsOpeningReady() const;
    bool IsActive() const;
    bool IsWaitingBeforeClosing() const;
    bool IsClosing() const;
    bool IsClosingReady() const;
    bool IsRemoving() const;

    /// These two build the panel when they have to. A name that matches nothing does nothing.
    void LoadPanel();
    void OpenPanel(bool isWaiting);
    void ClosePanel(bool isWaiting);
    void InactivePanel();
    void RemovePanel();

    std::string ToString() const;

    void Read(const Engine::DataNode& node, const Engine::FieldReader& reader);
    void MapReferences(const Engine::ReferenceMapper& mapper);

private:
    /// Belongs to one link and is never copied, so that the copy of a loaded panel gets unregistered links.
    struct Registration {
        Engine::Handle<Panel> Owner;
        std::string InstancedName;

        Registration() = default;
        Registration(const Registration&) {}
        Registration& operator=(const Registration&) { return *this; }
    };

    const std::string& TargetName() const { return IsInstanced ? InstancedName() : LinkedName; }
    Panel& OwnerForQuery(std::string_view query) const;
    void CheckOwner(const Panel* owner, std::string_view operation) const;
    Panel* FindLinkedPanel() const;
    bool LinkedPanelHas(bool (Panel::*predicate)() const) const;

    Registration mRegistration;
};

}  // namespace Corvand::Panel

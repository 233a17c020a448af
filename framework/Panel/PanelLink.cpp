/*
 * Resolves a panel's named reference to another panel and passes operations on to it. The link
 * stores no pointer to its target: each query looks the name up again through the owner, so the
 * answer follows panels as they are built and removed. Loading and opening first let the canvas
 * build the panel, while the other operations act only on what is already linked. Registration has
 * to come first, since both the lookup and the canvas are reached through the owner.
 */
#include "framework/Panel/PanelLink.h"

#include <fmt/format.h>

#include "engine/Scene/SceneObject.h"
#include "framework/Panel/PanelCanvas.h"

namespace Corvand::Panel {

using Engine::Error;

void PanelLinkSettings::Describe(Engine::Fields<PanelLinkSettings>& fields) {
    fields.Add("LinkedName", &PanelLinkSettings::LinkedName);
    fields.Add("IsLoadedByOwner", &PanelLinkSettings::IsLoadedByOwner);
    fields.Add("Placement", &PanelLinkSettings::Placement);
    fields.Add("IsInstanced", &PanelLinkSettings::IsInstanced);
    fields.Add("Parameters", &PanelLinkSettings::Parameters);
}

void PanelLink::Read(const Engine::DataNode& node, const Engine::FieldReader& reader) {
    if (node.IsScalar()) {
        // A bare name leaves the other settings at the values they already have.
        LinkedName = node.AsText();
    } else {
        Engine::ReadValue<PanelLinkSettings>(node, *this, reader);
    }
}

void PanelLink::MapReferences(const Engine::ReferenceMapper& mapper) {
    // The linked panel is held by name and looked up when needed, so only the parameters can carry
    // references to map.
    Engine::MapValueReferences(Parameters, mapper);
}

Panel* PanelLink::Owner() const {
    return mRegistration.Owner;
}

void PanelLink::Register(Panel* owner) {
    CheckOwner(owner, "Register");
    // The owner is not recorded here but in OnPanelLinkIsRegistered.
    owner->RegisterLink(this);
}

void PanelLink::OnPanelLinkIsRegistered(Panel* owner) {
    CheckOwner(owner, "OnPanelLinkIsRegistered");
    // Registering twice throws even for the same owner. A copied link starts without one and can
    // be registered anew.
    if (Owner()) {
        throw Error("PanelLink::OnPanelLinkIsRegistered: The link is already registered:" + ToString() +
                    ", new owner:" + owner->ToString());
    }
    mRegistration.Owner = owner;
}

PanelCanvas& PanelLink::PanelCanvas() const {
    return OwnerForQuery("IsLinkedPanel").RequireCanvas();
}

bool PanelLink::IsDefined() const {
    return PanelCanvas().IsDefinedLink(this);
}

Panel& PanelLink::LinkedPanel() const {
    return OwnerForQuery("LinkedPanel").GetPanelByName(TargetName());
}

Panel* PanelLink::SourcePanel() const {
    // This takes LinkedName even for an instanced link, so it gives the panel to copy from and not
    // the copy.
    return PanelCanvas().GetSourcePanelByName(LinkedName);
}

bool PanelLink::IsConstructing() const {
    return PanelCanvas().IsConstructingPanel(this);
}

bool PanelLink::IsInactive() const {
    const Panel* panel = FindLinkedPanel();
    // A link without a panel counts as inactive, the opposite of what LinkedPanelHas answers for
    // the other states.
    return !panel || panel->IsInactive();
}

bool PanelLink::IsLoading() const {
    return LinkedPanelHas(&Panel::IsLoading);
}

bool PanelLink::IsWaitingBeforeOpening() const {
    return LinkedPanelHas(&Panel::IsWaitingBeforeOpening);
}

bool PanelLink::IsOpening() const {
    return LinkedPanelHas(&Panel::IsOpening);
}

bool PanelLink::IsOpeningReady() const {
    return LinkedPanelHas(&Panel::IsOpeningReady);
}

bool PanelLink::IsActive() const {
    return LinkedPanelHas(&Panel::IsActive);
}

bool PanelLink::IsWaitingBeforeClosing() const {
    return LinkedPanelHas(&Panel::IsWaitingBeforeClosing);
}

bool PanelLink::IsClosing() const {
    return LinkedPanelHas(&Panel::IsClosing);
}

bool PanelLink::IsClosingReady() const {
    return LinkedPanelHas(&Panel::IsClosingReady);
}

bool PanelLink::IsRemoving() const {
    return LinkedPanelHas(&Panel::IsRemoving);
}

void PanelLink::LoadPanel() {
    CheckOwner(Owner(), "LoadPanel");
    // The result can be ignored because the lookup that follows decides. If the panel is already
    // linked, nothing is built, so repeated calls do not pile up copies.
    PanelCanvas().ConstructPanel(this);
    if (Panel* panel = FindLinkedPanel()) panel->LoadPanel();
}

void PanelLink::OpenPanel(bool isWaiting) {
    CheckOwner(Owner(), "OpenPanel");
    PanelCanvas().ConstructPanel(this);
    if (Panel* panel = FindLinkedPanel()) panel->OpenPanel(isWaiting);
}

void PanelLink::ClosePanel(bool isWaiting) {
    CheckOwner(Owner(), "ClosePanel");
    // Nothing is built just to be closed; without a linked panel the call has no effect. A missing
    // owner still throws.
    if (Panel* panel = FindLinkedPanel()) panel->ClosePanel(isWaiting);
}

void PanelLink::InactivePanel() {
    CheckOwner(Owner(), "InactivePanel");
    if (Panel* panel = FindLinkedPanel()) panel->InactivePanel();
}

void PanelLink::RemovePanel() {
    CheckOwner(Owner(), "RemovePanel");
    if (Panel* panel = FindLinkedPanel()) panel->RemovePanel();
}

std::string PanelLink::ToString() const {
    const bool hasInstance = IsInstanced && !InstancedName().empty();
    const std::string start = hasInstance ? "PanelLink to:[ins]" : "PanelLink to:";
    const Panel* owner = Owner();
    // This has to return before IsLinkedPanel is asked. Without an owner that query throws an
    // error whose text comes from ToString, and the two would call each other without end.
    if (!owner) return start + (hasInstance ? InstancedName() : LinkedName) + " [no owner]";

    // The copy's name is shown only while the copy is linked. Otherwise LinkedName follows the
    // [ins] mark.
    const std::string& name = hasInstance && IsLinkedPanel() ? InstancedName() : LinkedName;
    return start + MakeSafeName(name) + " of owner:" + MakeSafeName(owner->GetObject().Name());
}

Panel& PanelLink::OwnerForQuery(std::string_view query) const {
    if (Panel* owner = Owner()) return *owner;
    throw Error(fmt::format("PanelLink::{}: Wrong panel link, it has now owner panel! {}", query, ToString()));
}

void PanelLink::CheckOwner(const Panel* owner, std::string_view operation) const {
    if (!owner) throw Error(fmt::format("PanelLink::{}: Invalid owner! {}", operation, ToString()));
}

Panel* PanelLink::FindLinkedPanel() const {
    // For an instanced link the target is the last copy made for it, so a shared layer called
    // LinkedName does not count as linked.
    return OwnerForQuery("IsLinkedPanel").FindPanelByName(TargetName());
}

bool PanelLink::LinkedPanelHas(bool (Panel::*predicate)() const) const {
    const Panel* panel = FindLinkedPanel();
    // The panel is looked up once and then asked, so a missing one gives false for whichever state
    // is passed in.
    return panel && (panel->*predicate)();
}

}  // namespace Corvand::Panel

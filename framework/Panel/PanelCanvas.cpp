/*
 * Keeps panels findable by safe name and moves them between a store, the owners that ask for them
 * and destruction. Loading sizes the top canvas, takes in the stored layers, then the pages, and
 * opens the first page last. After that, a link reaches ConstructPanel, which finds a source by
 * name, moves or copies it under a new parent and hands it to the owner as a sub-panel.
 * ReleasePanel returns a panel to the store and keeps its name, while SetPanelToBeDestroyed drops
 * the name and queues the object. Each frame steps the pages and then empties that queue.
 */
#include "framework/Panel/PanelCanvas.h"

#include <algorithm>
#include <array>

#include "engine/Core/Log.h"
#include "engine/Device/Device.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Widgets/Canvas.h"
#include "engine/Widgets/RectTransform.h"
#include "framework/Common/Globals.h"
#include "framework/Common/RandomList.h"
#include "framework/Common/Toolkit/Hierarchy.h"

namespace Corvand::Panel {

using Engine::Error;
using Engine::Handle;
namespace Toolkit = Common::Toolkit;

namespace {

/// A layer that loads a copy of itself would otherwise go on until the memory or the stack runs out.
void RequireRoomBelow(const Panel& owner) {
    constexpr int MaxNesting = 12;
    // The count includes the owner itself. An owner at depth 11 may still take a twelfth panel,
    // while one at depth 12 throws.
    int nesting = 0;
    for (const Panel* panel = &owner; panel; panel = panel->ParentPanel()) ++nesting;
    if (nesting < MaxNesting) return;
    throw Error("PanelCanvas::ConstructPanel: Panels are nested more than " + std::to_string(MaxNesting) +
                " deep:" + owner.ToString());
}

}  // namespace

void PanelCanvas::Describe(Engine::Fields<PanelCanvas>& fields) {
    fields.Inherit<LoadableComponent>();
    fields.Add("CanvasScaleToFit", &PanelCanvas::CanvasScaleToFit);
    fields.Add("CanvasDesignSize", &PanelCanvas::CanvasDesignSize);
    fields.Add("DefaultLayerPanels", &PanelCanvas::DefaultLayerPanels);
    fields.Add("FirstPage", &PanelCanvas::FirstPage);
    fields.Add("Random", &PanelCanvas::Random);
    fields.AddOperation("OpenPage", &PanelCanvas::OpenPage);
}

// Loading.

void PanelCanvas::OnComponentIsLoaded() {
    LoadableComponent::OnComponentIsLoaded();
    LoadIt();
    // Layers come before pages, so that a page whose links build panels while it loads finds the
    // stored layers by name.
    LoadPanels();
    LoadPages();
    OpenPage(FirstPage);
}

void PanelCanvas::LoadIt() {
    mTopCanvas = Toolkit::GetRootParent(this)->GetComponentInTree<Engine::Canvas>();
    if (!mTopCanvas) return;

    const Engine::Vec2 screen = Engine::Device::Current().ScreenSize();
    const float share = Engine::Clamp01(std::abs(CanvasScaleToFit));
    Engine::Vec2 size = CanvasDesignSize;
    // With a screen of 2000 x 1000, a design of 800 x 600 and a scale of 0.5, the width goes
    // halfway from 800 to 1200, giving 1000 x 600. With -0.5 the height goes halfway from 600 to
    // 400, giving 800 x 500.
    if (CanvasScaleToFit >= 0) {
        size.x = Engine::Lerp(size.x, size.y * screen.x / screen.y, share);
    } else {
        size.y = Engine::Lerp(size.y, size.x * screen.y / screen.x, share);
    }
    if (size.x > 0 && size.y > 0) mTopCanvas->ReferenceSize = size;
}

Engine::Canvas* PanelCanvas::TopCanvas() {
    // The search is repeated, and the canvas sized again, on each call for as long as the handle
    // is empty.
    if (!mTopCanvas) LoadIt();
    return mTopCanvas;
}

void PanelCanvas::LoadPanels() {
    if (!DefaultLayerPanels) return;
    for (Panel* panel : DefaultLayerPanels->GetComponentsInTree<Panel>(Engine::Search::IncludeInactive)) {
        const std::string& name = panel->SafeName();
        if (mPanelsByName.contains(name)) throw Error("PanelCanvas::LoadPanels: Duplicated panel name:" + name);
        TakeIn(*panel);
    }
}

void PanelCanvas::LoadPages() {
    const std::vector<PagePanel*> pages = Toolkit::GetDirectChildren<PagePanel>(this, true);
    mPages.assign(pages.begin(), pages.end());
    for (PagePanel* page : pages) {
        const std::string& name = page->SafeName();
        // Pages share one set of names with the stored layers, so a page named like a layer is
        // refused too.
        if (mPanelsByName.contains(name)) throw Error("PanelCanvas::LoadPages: Duplicated page or panel name:" + name);
        mPagesByName[name] = page;
        TakeIn(*page);
    }
}

// The name is entered and the canvas handed over before the components load, because loading can
// build further links that need both. An entry that already has this name is replaced, which is
// why the two load methods check for duplicates first.
void PanelCanvas::TakeIn(Panel& panel) {
    mPanelsByName[panel.SafeName()] = &panel;
    panel.OnPanelIsLoadingFromPanelCanvas(*this);
    panel.LoadAllComponents();
}

// Names.

const std::string& PanelCanvas::GetSafeName(std::string_view name) const {
    auto found = mSafeNamesByOriginal.find(name);
    // Adding to a std::map leaves its other entries where they are, so references returned earlier
    // stay valid.
    if (found == mSafeNamesByOriginal.end()) found = mSafeNamesByOriginal.emplace(name, MakeSafeName(name)).first;
    return found->second;
}

PagePanel* PanelCanvas::FindPageByName(std::string_view name) const {
    const auto found = mPagesByName.find(GetSafeName(name));
    // An empty name gives null whatever the map holds. The handle can also be empty when the
    // page's object is gone.
    return name.empty() || found == mPagesByName.end() ? nullptr : found->second.Get();
}

PagePanel& PanelCanvas::GetPageByName(std::string_view name) const {
    if (name.empty()) throw Error("PagePanel::GetPageByName(): Invalid name used!");
    if (PagePanel* page = FindPageByName(name)) return *page;
    throw Error("PanelCanvas::GetPageByName(): There is no sub-panel loaded by the name under the current panel:" +
                GetSafeName(name));
}

Panel* PanelCanvas::FindPanelByName(std::string_view name) const {
    const auto found = mPanelsByName.find(GetSafeName(name));
    return name.empty() || found == mPanelsByName.end() ? nullptr : found->second.Get();
}

Panel& PanelCanvas::GetPanelByName(std::string_view name) const {
    if (name.empty()) throw Error("PanelCanvas::GetPanelByName(): Invalid name used!");
    if (Panel* panel = FindPanelByName(name)) return *panel;
    throw Error("PanelCanvas::GetPanelByName(): There is no panel loaded by this name:" + std::string(name));
}

Panel* PanelCanvas::GetSourcePanelByName(const std::string& name) const {
    if (name.empty()) throw Error("PanelCanvas::GetSourcePanelByName(): Invalid name used!");
    // A loaded panel hides a template of the same name. The template is looked up by the name as
    // given, not by its safe form.
    if (Panel* panel = FindPanelByName(name)) return panel;
    return Common::ObjectRef(GetScene().Templates().Find(name)).GetComponent<Panel>();
}

// Pages.

PagePanel* PanelCanvas::ActivePage() const {
    // When several pages are active at once, the first in child order wins.
    const auto found = std::ranges::find_if(mPages, [](PagePanel* page) { return page && page->IsActive(); });
    return found == mPages.end() ? nullptr : found->Get();
}

void PanelCanvas::OpenPage(std::string_view name) {
    // An unknown or empty name is ignored, so a canvas without a first page simply opens none.
    if (PagePanel* page = FindPageByName(name)) page->OpenPanel(false);
}

void PanelCanvas::OnFrame(float) {
    // Pages go first, so a panel that they send to Destroying loses its object in the same frame,
    // after they have all been stepped.
    UpdatePages();
    UpdatePanels();
}

void PanelCanvas::UpdatePages() {
    for (PagePanel* page : mPages) {
        if (page && !page->IsInactive()) page->UpdateFromPanelCanvas();
    }
}

// Building and releasing.

bool PanelCanvas::IsDefinedLink(const PanelLink* link) const {
    if (!link) return false;
    // The check for an empty name must come first, because GetSourcePanelByName throws on one. A
    // true result does not promise a build: ConstructPanel can still refuse a layer that contains
    // the owner.
    return link->IsLinkedPanel() || (!link->LinkedName.empty() && GetSourcePanelByName(link->LinkedName));
}

bool PanelCanvas::ConstructPanel(PanelLink* link) {
    if (!link) return false;
    if (link->IsLinkedPanel() || IsPageByName(link->LinkedName)) return true;
    Panel* source = link->LinkedName.empty() ? nullptr : GetSourcePanelByName(link->LinkedName);
    if (!source) return false;
    // Templates have to be copied even for a link that is not instanced. Any other source is the
    // one shared layer, and that is moved.
    const bool isCopied = link->IsInstanced || Toolkit::IsTemplateAsset(source);
    // Moving a layer under an owner that lies inside it would make the hierarchy a loop. A copy
    // has no such problem, but it can nest without end, so the depth is checked next, before
    // anything is moved or created.
    if (!isCopied && source->Contains(*link->Owner())) return false;
    RequireRoomBelow(*link->Owner());

    // Read before the move, since afterwards the source no longer knows the parent whose children
    // need sorting again.
    Engine::Transform* oldParent = source->GetTransform().Parent();
    Engine::SceneObject* newParent = ParentFor(*link);
    Panel* panel = source;
    if (isCopied) {
        panel = &CopyFor(*link, *source, newParent);
    } else {
        Toolkit::SetParent(source, newParent);
        source->IsDestroyingAfterRemoved = false;
    }
    ReorderPanelsUnderParent(oldParent);
    ReorderPanelsUnderParent(panel->GetTransform().Parent());

    if (link->Owner()->AddSubPanel(panel)) return true;
    // The owner refused the panel. A moved layer had this flag cleared above, so only a copy loses
    // its name and is destroyed.
    if (panel->IsDestroyingAfterRemoved) {
        mPanelsByName.erase(panel->SafeName());
        Toolkit::Destroy(panel);
    }
    return false;
}

Engine::SceneObject* PanelCanvas::ParentFor(const PanelLink& link) {
    const Engine::Component* holder = link.Owner();
    if (link.Placement == PanelLink::ConstructorPlacement::Page) holder = link.Owner()->Page();
    if (link.Placement == PanelLink::ConstructorPlacement::Canvas) holder = TopCanvas();
    // An owner without a page, or a missing top canvas, falls back to this object.
    return holder ? &holder->GetObject() : &GetObject();
}

Panel& PanelCanvas::CopyFor(PanelLink& link, const Panel& source, Engine::SceneObject* parent) {
    Panel& copy = *Toolkit::Instantiate(&source, parent, false, true);
    Engine::SceneObject& object = copy.GetObject();
    copy.IsDestroyingAfterRemoved = true;
    // The name has to be final before the link is told of it and before TakeIn files the copy. A
    // copy named Item for an owner object named Shop becomes Item-of-Shop.
    if (link.IsInstanced) object.SetName(object.Name() + "-of-" + link.Owner()->GetObject().Name());
    link.OnPanelLinkHasInstancedNameForLinkedPanel(object.Name());
    TakeIn(copy);
    return copy;
}

void PanelCanvas::ReleasePanel(Panel* panel) {
    if (!panel || !DefaultLayerPanels) return;
    if (!panel->IsRemoving()) {
        throw Error("PanelCanvas::ReleasePanel: To release a panel, it should have Removing or Destroying status:" +
                    panel->ToString());
    }
    // A refusal by the parent is only logged, and the panel still goes to the store. Its entry in
    // mPanelsByName stays, so a later link can find and build it again.
    if (panel->ParentPanel() && !panel->ParentPanel()->RemoveSubPanel(panel)) {
        Engine::Log::Warning("PanelCanvas::ReleasePanel: Panel can't be removed from its parent somehow:" +
                             panel->ToString());
    }
    Toolkit::SetParent(panel, DefaultLayerPanels, true);
}

void PanelCanvas::SetPanelToBeDestroyed(Panel* panel) {
    if (!panel || !DefaultLayerPanels) return;
    const auto message = [panel](std::string_view text) {
        return "PanelCanvas::SetPanelToBeDestroyed: " + std::string(text) + panel->ToString();
    };
    if (panel->Status() != Panel::Destroying) throw Error(message("It can be called only if the panel is Destroying:"));
    // A second call for a queued panel ends here, so it neither warns about the missing name nor
    // queues the object twice.
    if (std::ranges::count(mDestroyingPanels, panel, &Handle<Panel>::Get) > 0) return;

    if (!mPanelsByName.erase(panel->SafeName())) {
        Engine::Log::Warning(message("Panel was not added to the canvas or already removed:"));
    }
    // A page is filed in both maps and has to leave both. Its handle in mPages stays, which is why
    // the loops over mPages test for null.
    if (dynamic_cast<PagePanel*>(panel) && !mPagesByName.erase(panel->SafeName())) {
        Engine::Log::Warning(message("Page was not added to the canvas or already removed:"));
    }
    mDestroyingPanels.emplace_back(panel);
}

void PanelCanvas::UpdatePanels() {
    // The queue is emptied before the loop, so a panel queued during a destruction waits for the
    // next call and does not disturb the iteration.
    for (Panel* panel : std::exchange(mDestroyingPanels, {})) Toolkit::Destroy(panel);
}

void PanelCanvas::DestroyPanels() {
    // A copy, because panels that are destroyed leave the map.
    for (const auto& [name, panel] : ByName<Handle<Panel>>(mPanelsByName)) {
        if (panel) panel->RemovePanel();
    }
}

// Each panel in sorted order goes to the end of the children. From B (order 2), a plain object and
// A (order 1), moving A and then B leaves the plain object, A, B. The stable sort keeps panels of
// equal order as they were.
void PanelCanvas::ReorderPanelsUnderParent(Engine::Transform* parentT) {
    std::vector<Panel*> panels = Toolkit::GetDirectChildren<Panel>(parentT, true);
    std::ranges::stable_sort(panels, [](const Panel* a, const Panel* b) { return SortPanelsByOrder(a, b) < 0; });
    for (const Panel* panel : panels) panel->GetTransform().SetSiblingIndex(parentT->Children().size());
}

int PanelCanvas::SortPanelsByOrder(const Panel* p1, const Panel* p2) {
    if (!p1 || !p2) return 0;
    // All negative orders count as -1, so -5 and -1 tie and both come before 0.
    const int order1 = std::max(p1->OrderIndex, -1);
    const int order2 = std::max(p2->OrderIndex, -1);
    return (order1 > order2) - (order1 < order2);
}

// Conversions.

Engine::Rect PanelCanvas::GetWorldRect(Engine::RectTransform& rt) {
    const auto corners = rt.WorldCorners();
    const std::array<Engine::Vec2, 4> flat{Engine::Vec2(corners[0]), Engine::Vec2(corners[1]), Engine::Vec2(corners[2]),
                                           Engine::Vec2(corners[3])};
    const Engine::Rect around = Engine::Rect::Around(flat);
    // Corners 0, 1 and 3 are the bottom left, the top left and the bottom right. When the edges lie along the world's
    // axes, the size is the own one times the scale of every object above, without the rounding of the corners.
    const bool isAlongAxes = corners[0].x == corners[1].x && corners[0].y == corners[3].y;
    // A quarter turn also ends here, since its left edge is not upright. A mirrored rectangle goes
    // on: 100 x 50 under a scale of (-2, 1) gives 200 x 50, placed at the lowest corner found
    // above.
    if (!isAlongAxes) return around;
    const Engine::Rect local = rt.LocalRect();
    const Engine::Vec2 scale = glm::abs(Engine::Vec2(rt.GetTransform().WorldScale()));
    return {around.X, around.Y, local.Width * scale.x, local.Height * scale.y};
}

Engine::Vec3 PanelCanvas::TransformNonUIToUI(const Engine::Vec3& posNonUI, Engine::RectTransform* rt) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!rt) rt = GetObject().GetComponent<Engine::RectTransform>();
    if (!camera || !rt) throw Error("PanelCanvas::TransformNonUIToUI: It needs a main camera and a rectangle");

    // The framework camera knows where the screen shows a picture that the main camera draws into a texture.
    const Common::Globals* globals = Common::Globals::Singleton();
    const Engine::Vec3 screen = globals ? globals->WorldToScreenPoint(posNonUI) : camera->WorldToScreenPoint(posNonUI);
    const Engine::Rect rect = GetWorldRect(*rt);
    // A screen x of 640 and a rectangle starting at 100 give 540, which takes the rectangle's
    // world units to be screen pixels. An axis without extent gives 0, and z is the world z, not a
    // screen depth.
    return {rect.Width > 0 ? screen.x - rect.X : 0, rect.Height > 0 ? screen.y - rect.Y : 0, posNonUI.z};
}

}  // namespace Corvand::Panel

#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/Core/Geometry.h"
#include "framework/Panel/PagePanel.h"

namespace Engine {
class Canvas;
class RectTransform;
}  // namespace Engine

namespace Corvand::Common {
class RandomList;
}

namespace Corvand::Panel {

/// The root of the panels. Its object's direct children are the pages, which it steps. It builds the layers that links
/// ask for, from its store or from templates, and takes them back. Pages and stored layers must be active objects when
/// it loads.
class PanelCanvas : public Common::LoadableComponent {
public:
    static constexpr char SafeNamePrefix = '@';

    /// 0 keeps the design size. Towards 1 the width follows the screen's aspect, and towards -1 the height does.
    float CanvasScaleToFit = 0;
    Engine::Vec2 CanvasDesignSize;  ///< In canvas units; zero leaves the top canvas as it is.
    /// The store: layers live below it while nobody uses them. Without it no panel is released or destroyed.
    Engine::Handle<Engine::SceneObject> DefaultLayerPanels;
    std::string FirstPage;
    Engine::Handle<Common::RandomList> Random;

    static void Describe(Engine::Fields<PanelCanvas>& fields);

    /// Finds the top canvas and sizes it.
    void LoadIt();
    Engine::Canvas* TopCanvas();

    /// Hooks for a localised subclass.
    virtual bool HasLanguage(const std::string& /*key*/) { return true; }
    virtual std::string GetLanguageValue(const std::string& key, bool /*isWarning*/) { return key; }

    // Names. The Find functions give null where the Get functions throw.

    /// MakeSafeName, remembered for the life of the canvas.
    const std::string& GetSafeName(std::string_view name) const;
    PagePanel* FindPageByName(std::string_view name) const;
    bool IsPageByName(std::string_view name) const { return FindPageByName(name) != nullptr; }
    PagePanel& GetPageByName(std::string_view name) const;
    /// Among the pages, the stored layers and the copies.
    Panel* FindPanelByName(std::string_view name) const;
    bool IsPanelByName(std::string_view name) const { return FindPanelByName(name) != nullptr; }
    Panel& GetPanelByName(std::string_view name) const;
    /// The panel of that name, or else the template, or else null.
    Panel* GetSourcePanelByName(const std::string& name) const;

    // Pages.

    /// In child order, fixed at load. A destroyed page leaves an empty handle.
    std::span<const Engine::Handle<PagePanel>> Pages() const { return mPages; }
    PagePanel* ActivePage() const;
    PagePanel* GetActivePage() const { return ActivePage(); }
    void OpenPage(std::string_view name);
    void UpdatePages();
    /// Where the events of pages end.
    void OnEventFromPanel(Panel* /*panel*/, const Panel::Event* /*e*/) {}

    // Building and releasing.

    bool IsDefinedLink(const PanelLink* link) const;
    /// Makes the link's panel a sub-panel of its owner, unless it is one or a page. False when that cannot be done.
    bool ConstructPanel(PanelLink* link);
    /// Never: a link is built within one call.
    bool IsConstructingPanel(const PanelLink* /*link*/) const { return false; }
    /// For a panel that enters Removing: takes it from its parent and puts it in the store.
    void ReleasePanel(Panel* panel);
    /// For a panel that enters Destroying. Its object lasts until UpdatePanels, when no dispatch is under way.
    void SetPanelToBeDestroyed(Panel* panel);
    void UpdatePanels();
    /// Asks every panel, the pages too, to be removed.
    void DestroyPanels();

    /// Puts the children that are no panels first, and the panels after them by their OrderIndex.
    static void ReorderPanelsUnderParent(Engine::Transform* parentT);
    static int SortPanelsByOrder(const Panel* p1, const Panel* p2);

    // Conversions.

    /// The smallest rectangle along the world's axes that holds `rt` as it is drawn, whatever its turn, its mirroring
    /// and the scales above it.
    Engine::Rect GetWorldRect(Engine::RectTransform& rt);
    /// Where the screen shows a world position, measured from the corner of `rt` or else of this object; also when the
    /// main camera draws into a texture that another camera shows.
    Engine::Vec3 TransformNonUIToUI(const Engine::Vec3& posNonUI, Engine::RectTransform* rt = nullptr);

protected:
    void OnComponentIsLoaded() override;
    void OnFrame(float seconds) override;

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    void LoadPanels();
    void LoadPages();
    void TakeIn(Panel& panel);
    Engine::SceneObject* ParentFor(const PanelLink& link);
    Panel& CopyFor(PanelLink& link, const Panel& source, Engine::SceneObject* parent);

    Engine::Handle<Engine::Canvas> mTopCanvas;
    mutable ByName<std::string> mSafeNamesByOriginal;
    std::vector<Engine::Handle<PagePanel>> mPages;
    ByName<Engine::Handle<PagePanel>> mPagesByName;
    ByName<Engine::Handle<Panel>> mPanelsByName;
    std::vector<Engine::Handle<Panel>> mDestroyingPanels;
};

}  // namespace Corvand::Panel

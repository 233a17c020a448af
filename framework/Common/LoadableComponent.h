#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Scene/Scene.h"
#include "framework/Common/Toolkit/Lookup.h"

namespace Corvand::Common {

/// The base of nearly every scene component. The engine calls components in an order that we do not control; this class
/// turns those calls into four hooks that run once each, and lets any code have a component built before using it.
///
/// Outside play mode no step does anything. An exception from a hook passes through and leaves the component
/// Processing, where every later step ignores it.
class LoadableComponent : public Engine::Component {
public:
    enum class LoadingStates {
        Processing,    ///< A step is running. Whoever asks for the component now gets it half-built.
        Awake,         ///< Constructed, not yet awoken.
        LoadAndStart,  ///< Awoken, waiting to be loaded.
        Ready,
        Destroyed,
    };
    friend constexpr auto NamesOf(LoadingStates) {
        return std::array{"Processing", "Awake", "LoadAndStart", "Ready", "Destroyed"};
    }

    bool IsActiveByStart = true;  ///< The activity that the object takes when this component is loaded.

    LoadingStates LoadingState() const { return mLoadingState; }
    /// "$ROOT$/Canvas/Menu/Button"
    std::string HierarchyPath() const { return Toolkit::GetHierarchyPath(this); }

    /// Makes the component Ready now, after the other loadable components of its object. Later calls do nothing.
    void LoadComponent();
    /// Runs the destroying hook now, unless it has run. The component itself stays; see Toolkit::Destroy.
    void DestroyComponent();

    /// Loads this object and its active descendants, parents first.
    void LoadAllComponents();
    /// Loads a whole tree, inactive objects too, children first.
    static void LoadAllComponents(ObjectRef sourceObject);

    // Each operation below finds a T, loads it and returns it; null when there is none. A live `lastValue` is returned
    // as it is, without search or loading, which suits `mBody = LoadComponent(mBody)`.

    /// On this object.
    template <class T>
    T* LoadComponent() {
        return LoadComponent<T>(ObjectRef(this));
    }
    template <class T>
    T* LoadComponent(const Engine::Handle<T>& lastValue) {
        return LoadComponent<T>(this, lastValue);
    }
    template <class T>
    static T* LoadComponent(ObjectRef source) {
        return Loaded(source.GetComponent<T>());
    }
    template <class T>
    static T* LoadComponent(ObjectRef source, const Engine::Handle<T>& lastValue) {
        return lastValue ? lastValue.Get() : LoadComponent<T>(source);
    }
    template <class T>
    std::vector<T*> LoadComponents() {
        return Loaded(GetObject().GetComponents<T>());
    }

    /// On the direct parent.
    template <class T>
    T* LoadParent(const Engine::Handle<T>& lastValue = {}) {
        return LoadComponent<T>(GetObject().Parent(), lastValue);
    }

    /// On the nearest ancestor that has one.
    template <class T>
    T* LoadAnyParent(const Engine::Handle<T>& lastValue = {}) {
        return lastValue ? lastValue.Get() : LoadAnyParent<T>(ObjectRef(this));
    }
    template <class T>
    static T* LoadAnyParent(ObjectRef sourceObject) {
        return Loaded(Toolkit::GetAnyParent<T>(sourceObject));
    }

    /// On the object or any descendant, inactive ones too, depth first.
    template <class T>
    T* LoadChild() {
        return LoadChild<T>(this);
    }
    template <class T>
    static T* LoadChild(ObjectRef sourceObject) {
        return sourceObject ? Loaded(sourceObject->GetComponentInTree<T>(Engine::Search::IncludeInactive)) : nullptr;
    }
    template <class T>
    std::vector<T*> LoadChildren() {
        return LoadChildren<T>(this);
    }
    template <class T>
    static std::vector<T*> LoadChildren(ObjectRef sourceObject) {
        if (!sourceObject) return {};
        return Loaded(sourceObject->GetComponentsInTree<T>(Engine::Search::IncludeInactive));
    }
    /// `children` followed by what LoadChildren gives.
    template <class T>
    std::vector<T*> LoadChildrenList(std::vector<T*> children = {}) {
        return LoadChildrenList<T>(this, std::move(children));
    }
    template <class T>
    static std::vector<T*> LoadChildrenList(ObjectRef sourceObject, std::vector<T*> children) {
        for (T* child : LoadChildren<T>(sourceObject)) children.push_back(child);
        return children;
    }

    /// Loads this component and returns it as a T; throws std::bad_cast when it is none.
    template <class T>
    T* LoadIt() {
        LoadComponent();
        return &dynamic_cast<T&>(*this);
    }

    static void Describe(Engine::Fields<LoadableComponent>& fields);

protected:
    void AwakeComponent();

    // An override normally calls its base first.

    /// The object has just been activated; other components may not be awake yet.
    virtual void OnComponentIsAwaking() {}
    /// The object's other loadable components are Ready, but for those that are waiting for this one.
    virtual void OnComponentIsLoading() {}
    /// The component is Ready.
    virtual void OnComponentIsLoaded() {}
    /// Runs also for a component that was never awoken or loaded.
    virtual void OnComponentIsDestroying() {}

    /// A class that overrides this is not loaded by the engine, only by code that asks for it.
    void OnFirstFrame() override { LoadComponent(); }

private:
    void OnCreate() final { AwakeComponent(); }
    void OnDestroy() final { DestroyComponent(); }

    template <class T>
    static T* Loaded(T* component) {
        if (component) static_cast<LoadableComponent*>(component)->LoadComponent();
        return component;
    }
    template <class T>
    static std::vector<T*> Loaded(std::vector<T*> components) {
        if (components.empty()) return components;
        // A scene change asked for by one of them waits for the others.
        const Engine::Scene::CallScope calls(components.front()->GetScene());
        for (T* component : components) Loaded(component);
        return components;
    }

    LoadingStates mLoadingState = LoadingStates::Awake;
};

}  // namespace Corvand::Common

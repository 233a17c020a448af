#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Scene/ComponentType.h"
#include "engine/Scene/Transform.h"

namespace Engine {

/// Which descendants a search enters. The object that it starts from is always searched.
enum class Search { ActiveOnly, IncludeInactive };

/// A named node of the scene or of a template, which owns its components. Scene makes, copies and destroys objects.
class SceneObject final : public Entity {
public:
    ~SceneObject() override;

    Scene& GetScene() const { return mScene; }
    Transform& GetTransform() const { return *mTransform; }
    SceneObject* Parent() const;

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    /// The names from the root down, joined by '/'.
    std::string Path() const;

    const std::string& Tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }
    /// An index into the scene's LayerTable.
    int Layer() const { return mLayer; }
    /// Throws for an index outside 0..31.
    void SetLayer(int layer);

    /// The object's own flag.
    bool IsActiveSelf() const { return mIsActiveSelf; }
    /// In the running scene, with its own flag and those of all its ancestors set.
    bool IsActive() const { return mIsActive; }
    /// The components that this starts or stops get their calls before it returns.
    void SetActive(bool isActive);

    /// Part of an object tree outside the running scene.
    bool IsTemplate() const { return mIsTemplate; }
    /// Its destruction was requested or is under way.
    bool IsDoomed() const { return mIsDoomed; }

    /// On an active object the component's OnCreate and OnEnable run before this returns.
    template <std::derived_from<Component> T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(ComponentType::Of<T>()));
    }
    Component& AddComponent(const ComponentType& type);

    /// In the order of adding, the transform first; doomed ones too. Adding a component invalidates the span.
    std::span<const std::unique_ptr<Component>> Components() const { return mComponents; }

    /// The first component that is a T (a class or an interface), or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : mComponents) {
            if (T* match = Match<T>(*component)) return match;
        }
        return nullptr;
    }

    template <std::derived_from<Component> T>
    T& GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        AppendComponents(found);
        return found;
    }

    /// Searches this object and then its descendants, depth first.
    template <class T>
    T* GetComponentInTree(Search search = Search::ActiveOnly) const {
        if (T* own = GetComponent<T>()) return own;
        for (const Transform& child : mTransform->Children()) {
            if (!child.GetObject().IsReachedBy(search)) continue;
            if (T* below = child.GetObject().GetComponentInTree<T>(search)) return below;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInTree(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        ForEachInTree(search, [&found](const SceneObject& object) { object.AppendComponents(found); });
        return found;
    }

    /// Searches this object and then its ancestors, active or not.
    template <class T>
    T* GetComponentUpwards() const {
        for (const SceneObject* object = this; object; object = object->Parent()) {
            if (T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    /// Calls visit(SceneObject&) for this object and its descendants, depth first. It must not re-parent them.
    template <class Visit>
    void ForEachInTree(Search search, const Visit& visit) const {
        visit(mTransform->GetObject());
        for (const Transform& child : mTransform->Children()) {
            if (child.GetObject().IsReachedBy(search)) child.GetObject().ForEachInTree(search, visit);
        }
    }

    /// Follows child names separated by '/', with "." and ".."; null when the path leads nowhere.
    SceneObject* Find(std::string_view path) const;
    /// The first descendant of that name, depth first, or null.
    SceneObject* FindDescendant(std::string_view name) const;

    /// For the physics worlds: tells every running component.
    void SendContact(const Contact2D& contact);
    void SendContact(const Contact3D& contact);

private:
    friend class Scene;
    friend class Transform;

    SceneObject(Scene& scene, std::string name, bool isTemplate);

    template <class T>
    static T* Match(Component& component) {
        return component.IsDoomed() ? nullptr : ComponentCast<T>(&component);
    }

    template <class T>
    void AppendComponents(std::vector<T*>& found) const {
        for (const auto& component : mComponents) {
            if (T* match = Match<T>(*component)) found.push_back(match);
        }
    }

    template <class Contact>
    void Broadcast(void (Component::*hook)(const Contact&), const Contact& contact);

    bool IsReachedBy(Search search) const { return mIsActiveSelf || search == Search::IncludeInactive; }
    Component& Attach(std::unique_ptr<Component> component, const ComponentType& type);
    void RefreshActivity();
    void SpreadActivity(bool isParentActive, std::vector<Component*>& affected);

    Scene& mScene;
    std::string mName;
    std::string mTag;
    std::vector<std::unique_ptr<Component>> mComponents;
    Transform* mTransform = nullptr;
    std::size_t mStorageIndex = 0;
    int mLayer = 0;
    bool mIsTemplate;
    bool mIsActiveSelf = true;
    bool mIsActive = false;
    bool mIsKeptAcrossScenes = false;
    bool mIsDoomed = false;
    bool mIsDestroyed = false;
};

/// The text forms used in error messages: "Door (Engine.SceneObject)", "Door (Engine.Camera)". Empty for null.
std::string ToString(const SceneObject* object);
std::string ToString(const Component* component);

}  // namespace Engine

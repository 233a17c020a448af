#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Scene/AssetStore.h"
#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Layers.h"
#include "engine/Scene/RunList.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/SceneSystem.h"
#include "engine/Scene/Scheduler.h"
#include "engine/Scene/TemplateLibrary.h"
#include "engine/Scene/TemplateReference.h"
#include "engine/Scene/TypeMap.h"

namespace Engine {

/// Game time, which falls behind the clock when frames stall.
struct GameTime {
    float FrameSeconds = 0;
    double Elapsed = 0;
    std::int64_t FrameCount = 0;  ///< 1 during the first frame.
};

/// The running world: it owns the objects, the templates and the engine's systems, and steps them. There is one at a
/// time, and it needs a Device. Loading a scene file replaces its objects, not the Scene itself.
class Scene {
public:
    static constexpr float PhysicsStepSeconds = 0.02f;
    /// A longer frame counts as this long, so that a stall never becomes a leap.
    static constexpr float MaxFrameSeconds = 0.1f;

    /// While one of these lives the scene is not playing, and new root objects lie outside it like templates.
    class EditMode {
    public:
        explicit EditMode(Scene& scene);
        ~EditMode();
        EditMode(const EditMode&) = delete;
        EditMode& operator=(const EditMode&) = delete;

    private:
        Scene& mScene;
    };

    /// Held by code that makes or is inside components' calls outside a frame, and so holds plain pointers to objects
    /// (activation, a new component, a binding, a framework's own load or destroy steps). A scene change asked for
    /// meanwhile waits until the outermost one ends, and then happens at once, or at the end of the next frame when
    /// that one ends with an exception.
    class CallScope {
    public:
        explicit CallScope(Scene& scene);
        ~CallScope();
        CallScope(const CallScope&) = delete;
        CallScope& operator=(const CallScope&) = delete;

    private:
        Scene& mScene;
        int mUncaughtBefore;
    };

    /// An empty scene without systems; see AddEngineModules.
    explicit Scene(std::vector<std::filesystem::path> assetFolders);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// An Error when there is none.
    static Scene& Current();

    AssetStore& Assets() { return mAssets; }
    TemplateLibrary& Templates() { return mTemplates; }
    ComponentRegistry& Components() { return mComponents; }
    LayerTable& Layers() { return mLayers; }
    const GameTime& Time() const { return mTime; }
    bool IsPlaying() const { return mEditDepth == 0; }
    /// While components bake, the file that their tree was read from, so that a warning can name it; else empty.
    const std::string& BakingFileName() const { return mBakingFileName; }

    template <std::derived_from<SceneSystem> T, class... Arguments>
    T& AddSystem(Arguments&&... arguments) {
        T& system = mSystemsByType.Emplace<T>(std::forward<Arguments>(arguments)...);
        mSystems.push_back(&system);
        return system;
    }

    /// An Error when no such system was added.
    template <std::derived_from<SceneSystem> T>
    T& System() {
        T* system = mSystemsByType.Find<T>();
        if (!system) throw Error("The scene has no " + TypeName(typeid(T)));
        return *system;
    }

    /// The one T of this scene, made at first use: the place for what would otherwise be a static variable. It lasts
    /// through scene changes and ends with the Scene, so one test leaves nothing behind for the next.
    template <class T>
    T& Shared() {
        T* shared = mShared.Find<T>();
        return shared ? *shared : mShared.Emplace<T>();
    }

    /// Replaces the objects, but for the kept ones, by those of the scene file `name` (without ".yaml"). A mistake in
    /// the file is an Error and leaves the old objects. Asked for during a frame or a load, the change waits for
    /// the end of this frame or the next; asked for from a call outside both, it waits for the end of that call (see
    /// CallScope).
    void Load(const std::string& name);
    /// Adds the objects of a scene file to those that are there.
    void LoadAdditive(const std::string& name);
    const std::string& Name() const { return mName; }
    /// Lets an object and all below it survive Load. An Error for any but a root of the running scene.
    void KeepAcrossScenes(SceneObject& root);

    /// An active object; an empty name gives "Object".
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    /// Copies an object tree of the scene or a template, with its described fields. References into the tree point
    /// into the copy. The copy has the source's name, and its local pose or else its world pose.
    SceneObject& Copy(const SceneObject& source, Transform* parent = nullptr, bool keepWorldPose = false);
    /// Requests that are carried out at the end of the frame. A transform stands for its object.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);

    const TransformList& Roots() const { return mRoots; }
    /// The first active object with the tag, depth first; or null.
    SceneObject* FindWithTag(std::string_view tag) const;
    /// The first object, active or not, at a path whose first name is a root's; or null.
    SceneObject* Find(std::string_view path) const;
    /// Every object of the scene and of the loaded templates, in the order of creation.
    std::vector<SceneObject*> AllObjects() const;
    std::size_t ObjectCount() const { return mObjects.size(); }

    /// Runs one frame that comes `seconds` after the last.
    void Step(float seconds);

private:
    friend class Component;
    friend class SceneObject;
    friend class Transform;
    friend class TreeBuilder;
    class Copier;
    class Reaper;

    template <class... Parameters>
    void CallSystems(void (SceneSystem::*moment)(Parameters...), Parameters... arguments);
    void StepPhysics();
    void LoadRequestedScene();

    void Number(Entity& entity) { entity.mInstanceId = ++mLastInstanceId; }
    SceneObject& Allocate(std::string name, Transform* parent, bool isTemplate);
    SceneObject& Build(const std::string& name);
    void Bake(SceneObject& root, const std::string& fileName);
    /// Moves a finished tree from outside the scene to `parent`, without activating it.
    void Admit(SceneObject& root, Transform* parent);
    void AdmitChildrenOf(SceneObject& holder);
    void CarryOutDestructions();

    AssetStore mAssets;
    TemplateLibrary mTemplates;
    ComponentRegistry mComponents;
    LayerTable mLayers;
    TypeMap mSystemsByType;
    std::vector<SceneSystem*> mSystems;
    TypeMap mShared;

    std::string mName;
    std::string mBakingFileName;
    std::optional<std::string> mRequestedScene;
    std::vector<std::unique_ptr<SceneObject>> mObjects;  ///< In no particular order.
    TransformList mRoots;
    RunList mRunList;
    Scheduler mScheduler;
    std::vector<Component*> mActivationStack;
    std::vector<Handle<Entity>> mDoomed;
    std::vector<Handle<Entity>> mDoomedInEditMode;  ///< Freed as soon as edit mode ends.

    GameTime mTime;
    double mUnsteppedSeconds = 0;
    std::int64_t mLastInstanceId = 0;
    int mEditDepth = 0;
    int mOpenCallScopes = 0;
    bool mIsBusy = false;  ///< A frame or a load is under way, whose calls hold plain pointers to the objects.
};

}  // namespace Engine

/*
 * Runs the world: Step drives one frame through the systems, the run list and the scheduler, and
 * Load swaps the objects between frames. Destroy only files a request, and CarryOutDestructions
 * frees the objects at a point where no call still holds pointers to them. mIsBusy and the count
 * of open call scopes tell whether such calls may be under way; while they are, Load merely notes
 * the name for LoadRequestedScene. New trees are built apart, then admitted, and activated last.
 */
#include "engine/Scene/Scene.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "engine/Core/Log.h"
#include "engine/Core/ScopedValue.h"
#include "engine/Device/Device.h"
#include "engine/Scene/Copier.h"
#include "engine/Scene/Reaper.h"
#include "engine/Scene/TreeBuilder.h"

namespace Engine {
namespace {

Scene* currentScene = nullptr;

SceneObject* FindActiveWithTag(const TransformList& siblings, std::string_view tag) {
    for (const Transform& sibling : siblings) {
        SceneObject& object = sibling.GetObject();
        // Below an inactive object nothing is active, so its whole subtree can be skipped.
        if (!object.IsActive()) continue;
        if (object.Tag() == tag) return &object;
        if (SceneObject* below = FindActiveWithTag(sibling.Children(), tag)) return below;
    }
    return nullptr;
}

}  // namespace

Scene::EditMode::EditMode(Scene& scene) : mScene(scene) {
    ++mScene.mEditDepth;
}

Scene::EditMode::~EditMode() {
    // Edit modes nest, and only the end of the outermost one frees what was destroyed meanwhile.
    if (--mScene.mEditDepth > 0) return;

    // Templates get no calls and are on no list of the frame, so this is safe in the middle of one.
    Reaper reaper(mScene);
    reaper.Sweep(mScene.mDoomedInEditMode);
    reaper.Free();
}

// The number of exceptions in flight is kept for comparison, because a scope may open inside a
// destructor during unwinding. One that opens and ends with 1 in flight ended normally; one that
// opens with 0 and ends with 1 is being unwound.
Scene::CallScope::CallScope(Scene& scene) : mScene(scene), mUncaughtBefore(std::uncaught_exceptions()) {
    ++mScene.mOpenCallScopes;
}

Scene::CallScope::~CallScope() {
    // While an exception leaves the call, the change waits for the end of the next frame instead.
    const bool isUnwinding = std::uncaught_exceptions() > mUncaughtBefore;
    // The decrement stands first so that it happens on each way out, whatever the other conditions
    // say.
    if (--mScene.mOpenCallScopes == 0 && !mScene.mIsBusy && !isUnwinding) mScene.LoadRequestedScene();
}

Scene::Scene(std::vector<std::filesystem::path> assetFolders)
    : mAssets(*this, std::move(assetFolders)), mTemplates(*this) {
    if (currentScene) throw Error("There can be only one Scene at a time");
    currentScene = this;
    mComponents.Add<Transform>();
}

Scene::~Scene() {
    // From here on a Load asked for by a last call is only noted and never carried out.
    mIsBusy = true;
    // The running objects go first, since their last calls may still read templates.
    while (!mRoots.empty()) {
        // Destroy leaves mRoots as it is, so the list can be walked here. The outer loop repeats
        // because last calls may create new roots.
        for (Transform& root : mRoots) Destroy(root);
        CarryOutDestructions();
    }
    for (SceneObject* object : AllObjects()) Destroy(*object);
    CarryOutDestructions();

    mScheduler = {};
    mShared.Clear();
    mSystemsByType.Clear();
    // Cleared last, so that destructors run by the lines above can still reach the scene through
    // Current.
    currentScene = nullptr;
}

Scene& Scene::Current() {
    if (!currentScene) throw Error("There is no Scene");
    return *currentScene;
}

void Scene::Load(const std::string& name) {
    if (mIsBusy || mOpenCallScopes > 0) {
        // A later request replaces an earlier one that is still waiting.
        mRequestedScene = name;
        return;
    }

    const ScopedValue busy(mIsBusy, true);
    // Building comes before any destruction: when the file is missing or wrong, this throws while
    // the old objects are untouched.
    SceneObject& holder = Build(name);
    for (Transform& root : mRoots) {
        if (!root.GetObject().mIsKeptAcrossScenes) Destroy(root);
    }
    CarryOutDestructions();
    // The name changes only now, so the last calls of the old objects still see the old one. It
    // must be read before AdmitChildrenOf, which destroys the holder.
    mName = holder.Name();
    AdmitChildrenOf(holder);
}

void Scene::LoadAdditive(const std::string& name) {
    const ScopedValue busy(mIsBusy, true);
    AdmitChildrenOf(Build(name));
}

void Scene::KeepAcrossScenes(SceneObject& root) {
    if (root.Parent() || root.IsTemplate()) throw Error(fmt::format("{} is not a root of the scene", root.Path()));
    root.mIsKeptAcrossScenes = true;
}

SceneObject& Scene::CreateObject(std::string name, Transform* parent) {
    // A child follows its parent; a root is a template exactly when it is made in edit mode.
    const bool isTemplate = parent ? parent->GetObject().IsTemplate() : !IsPlaying();
    SceneObject& object = Allocate(name.empty() ? "Object" : std::move(name), parent, isTemplate);
    object.RefreshActivity();
    return object;
}

SceneObject& Scene::Copy(const SceneObject& source, Transform* parent, bool keepWorldPose) {
    SceneObject& copy = Copier(*this).Copy(source);
    const Transform& sourcePose = source.GetTransform();
    Transform& pose = copy.GetTransform();

    // The copy is linked before its world pose is set, as that pose depends on the parent, and
    // activated last, so that its first calls find it in place.
    Admit(copy, parent);
    if (keepWorldPose) pose.SetWorldPose(sourcePose.Position(), sourcePose.Rotation(), sourcePose.WorldScale());
    copy.RefreshActivity();
    return copy;
}

void Scene::Destroy(SceneObject& object) {
    // The mark is set at once, though the object lives on until the requests are carried out.
    object.mIsDoomed = true;
    (object.IsTemplate() && !IsPlaying() ? mDoomedInEditMode : mDoomed).emplace_back(&object);
}

void Scene::Destroy(Component& component) {
    if (&component == &component.GetTransform()) return Destroy(component.GetObject());
    component.mIsDoomed = true;
    (component.GetObject().IsTemplate() && !IsPlaying() ? mDoomedInEditMode : mDoomed).emplace_back(&component);
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
    return FindActiveWithTag(mRoots, tag);
}

SceneObject* Scene::Find(std::string_view path) const {
    const std::string_view rootName = path.substr(0, path.find('/'));
    for (const Transform& root : mRoots) {
        if (root.GetObject().Name() != rootName) continue;
        // For "A/B" the rest is "B". For "A" alone the minimum keeps the start within the string,
        // and the empty rest gives the root itself. The first root of that name decides, even if a
        // later one of the same name has the path.
        return root.GetObject().Find(path.substr(std::min(path.size(), rootName.size() + 1)));
    }
    return nullptr;
}

std::vector<SceneObject*> Scene::AllObjects() const {
    std::vector<SceneObject*> objects;
    objects.reserve(mObjects.size());
    for (const auto& object : mObjects) objects.push_back(object.get());
    // Freeing moves the last object into the gap, so storage order means nothing; instance ids
    // grow with each creation.
    std::ranges::sort(objects, {}, &SceneObject::InstanceId);
    return objects;
}

template <class... Parameters>
void Scene::CallSystems(void (SceneSystem::*moment)(Parameters...), Parameters... arguments) {
    for (SceneSystem* system : mSystems) {
        // The exception of one system is logged, and the remaining systems still get their call.
        try {
            (system->*moment)(arguments...);
        } catch (const std::exception& exception) {
            Log::Error(fmt::format("{}: {}", TypeName(typeid(*system)), exception.what()));
        }
    }
}

void Scene::Step(float seconds) {
    if (mIsBusy) throw Error("Scene::Step was called from inside a frame or a load");
    {
        const ScopedValue busy(mIsBusy, true);
        // A frame of 0.25 s counts as 0.1 s and a negative one as 0. The device is given the
        // unclamped time.
        const float frameSeconds = Clamp(seconds, 0.0f, MaxFrameSeconds);
        mTime = {frameSeconds, mTime.Elapsed + frameSeconds, mTime.FrameCount + 1};

        Device::Current().BeginFrame(seconds);
        CallSystems(&SceneSystem::OnFrameBegin, frameSeconds);
        mScheduler.BeginFrame(mTime.Elapsed);
        mRunList.CallFirstFrames();
        StepPhysics();

        mRunList.CallFrame(frameSeconds);
        mScheduler.Resume(Until::NextFrame);
        CallSystems(&SceneSystem::OnAnimate, frameSeconds);
        mRunList.CallAfterUpdate();
        CallSystems(&SceneSystem::OnBeforeDraw, frameSeconds);

        CallSystems(&SceneSystem::OnDraw);
        mScheduler.Resume(Until::EndOfFrame);
        // Destroyed objects remain until drawing and the end-of-frame routines are over, so
        // pointers taken earlier in the frame hold through it.
        CarryOutDestructions();
    }
    // This stands outside the block above because Load would only note the name again while
    // mIsBusy is set.
    LoadRequestedScene();
}

void Scene::StepPhysics() {
    // Frame times are rounded floats: without the slack, 0.1 s of frames would sometimes fall short of five steps.
    constexpr double Slack = 1e-6;

    // The remainder carries over: a first frame of 0.05 s makes two steps of 0.02 s and leaves
    // 0.01 s, which OnPhysicsDone gets as 0.5, the fraction of a step. The slack can leave a tiny
    // negative remainder, which the clamp turns into 0.
    mUnsteppedSeconds += mTime.FrameSeconds;
    while (mUnsteppedSeconds + Slack >= PhysicsStepSeconds) {
        mUnsteppedSeconds -= PhysicsStepSeconds;
        mRunList.CallPhysicsStep(PhysicsStepSeconds);
        CallSystems(&SceneSystem::OnPhysicsStep, PhysicsStepSeconds);
        CallSystems(&SceneSystem::OnContacts);
    }
    CallSystems(&SceneSystem::OnPhysicsDone, Clamp01(static_cast<float>(mUnsteppedSeconds / PhysicsStepSeconds)));
}

void Scene::LoadRequestedScene() {
    // The request is taken out before loading, so a file that fails is not tried again each frame,
    // and a request made during the load is kept for later.
    const std::optional<std::string> name = std::exchange(mRequestedScene, std::nullopt);
    try {
        // An Error has to end here, since the destructor of CallScope comes this way and must not
        // throw.
        if (name) Load(*name);
    } catch (const Error& error) {
        Log::Error(error.what());
    }
}

SceneObject& Scene::Allocate(std::string name, Transform* parent, bool isTemplate) {
    SceneObject& object = *mObjects.emplace_back(new SceneObject(*this, std::move(name), isTemplate));
    // Lets the Reaper remove the object without a search.
    object.mStorageIndex = mObjects.size() - 1;
    Number(object);
    object.GetTransform().Link(parent);
    return object;
}

SceneObject& Scene::Build(const std::string& name) {
    const DataNode* file = mAssets.FindData(name);
    if (!file) throw Error(fmt::format("There is no scene file {}.yaml", name));

    TreeBuilder builder(*this);
    SceneObject& holder = builder.CreateScene(*file, name);
    builder.Finish();
    return holder;
}

void Scene::Bake(SceneObject& root, const std::string& fileName) {
    // Holds back a scene change asked for by OnBake, which would free components that this loop
    // has yet to visit.
    const CallScope calls(*this);
    const ScopedValue baking(mBakingFileName, fileName);
    for (Component* component : root.GetComponentsInTree<Component>(Search::IncludeInactive)) {
        if (!component->IsDoomed()) component->Guard([component] { component->OnBake(); });
    }
}

void Scene::Admit(SceneObject& root, Transform* parent) {
    const bool isTemplate = parent ? parent->GetObject().IsTemplate() : !IsPlaying();
    root.ForEachInTree(Search::IncludeInactive, [isTemplate](SceneObject& object) { object.mIsTemplate = isTemplate; });
    root.GetTransform().Link(parent);
}

void Scene::AdmitChildrenOf(SceneObject& holder) {
    // Admit takes each root out of the holder's list, so the loop needs a copy of it.
    const std::vector<Transform*> roots = holder.GetTransform().Children().Snapshot();
    for (Transform* root : roots) Admit(root->GetObject(), nullptr);
    {
        const EditMode editMode(*this);
        // The holder must be empty by now, since a condemned object takes its children with it.
        Destroy(holder);
    }

    // Every root is active before the first creation call, so that those can find each other by tag.
    std::vector<Component*> affected;
    for (Transform* root : roots) root->GetObject().SpreadActivity(!root->GetObject().IsTemplate(), affected);
    for (Component* component : affected) component->CatchUp();
}

void Scene::CarryOutDestructions() {
    Reaper reaper(*this);
    reaper.Sweep(mDoomed);
    mScheduler.DropFinishedRoutines();
    // The run list holds plain pointers, so it has to drop the stopped components after their last
    // calls and before Free.
    mRunList.Tidy();
    reaper.Free();
}

}  // namespace Engine

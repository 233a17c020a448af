/*
 * These tests drive probes through waking, loading and destruction, by frames or by direct
 * requests, and compare the hooks that ran with the loading state that results. The first group
 * covers single components, trees, lookups, failures and edit mode. The second has hooks ask for
 * another scene, and checks that the change waits until the running step is finished.
 */
#include "framework/Common/InactivateOnReset.h"
#include "framework/Common/LoadableComponent.h"
#include "framework/Common/Toolkit/Destruction.h"
#include "tests/framework/Common/LifecycleTest.h"

namespace {

using namespace Corvand::Common;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::Probe;
using States = LoadableComponent::LoadingStates;

using Lifecycle = Testing::LifecycleTest;

// Waking happens as soon as the probe is added to an active object, and loading waits for the
// frame. The direct request after that frame finds the component Ready and must not repeat any
// hook.
TEST_F(Lifecycle, TheEngineRunsEachHookOnce) {
    Probe& probe = Add("A");
    EXPECT_EQ(probe.LoadingState(), States::LoadAndStart);
    Step();
    probe.LoadComponent();
    EXPECT_EQ(probe.LoadingState(), States::Ready);
    Scene().Destroy(probe.GetObject());
    Step();
    EXPECT_THAT(Calls(), ElementsAre("awake A", "loading A", "loaded A", "destroy A"));
}

// A request to one component first loads the others on its object, the last added first, and then
// the one asked. Asking A gives C, B, A, while asking B gives C, A, B.
TEST_F(Lifecycle, TheComponentAskedFirstFinishesLast) {
    const std::pair<int, std::string> cases[] = {{0, "CBA"}, {1, "CAB"}};
    for (const auto& [first, expected] : cases) {
        Engine::SceneObject& object = Scene().CreateObject("");
        std::string order;
        for (const char name : {'A', 'B', 'C'})
            object.AddComponent<Probe>().WhileLoading = [&, name] { order += name; };
        object.GetComponents<Probe>()[first]->LoadComponent();
        EXPECT_EQ(order, expected);
    }
}

// A's hook loads B, whose hook asks for A again. That inner request must return A while it is
// still Processing instead of starting it over, or the two would recurse without end. B therefore
// finishes inside A's loading.
TEST_F(Lifecycle, ACycleOfRequestsGetsAHalfBuiltComponent) {
    Probe& a = Add("A");
    Probe& b = Add("B");
    a.WhileLoading = [&] { b.LoadComponent(); };
    b.WhileLoading = [&] { EXPECT_EQ(a.LoadIt<Probe>()->LoadingState(), States::Processing); };
    // Drops the two awake notes left by Add.
    Calls().clear();
    Step();
    EXPECT_THAT(Calls(), ElementsAre("loading A", "loading B", "loaded B", "loaded A"));
}

// An inactive object has had no awake hook yet, so the request has to wake it before loading. Once
// loaded, the object is active or not according to IsActiveByStart, whatever it was before.
TEST_F(Lifecycle, LoadingWakesAnInactiveObjectAndAppliesItsStartingActivity) {
    for (const bool isActiveByStart : {true, false}) {
        Probe& probe = Add("A", nullptr, false);
        probe.IsActiveByStart = isActiveByStart;
        Calls().clear();
        probe.LoadComponent();
        EXPECT_THAT(Calls(), ElementsAre("awake A", "loading A", "loaded A"));
        EXPECT_EQ(probe.GetObject().IsActiveSelf(), isActiveByStart);
    }
}

// The tree is R with the children H and C, and G below H. Only H is switched off itself, which
// also makes G inactive in the tree.
TEST_F(Lifecycle, LoadingATreeTakesParentsOrChildrenFirst) {
    std::string order;
    const auto makeTree = [&] {
        order.clear();
        Probe& root = Add("R");
        Probe& hidden = Add("H", root, false);
        for (Probe* probe : {&root, &hidden, &Add("G", hidden), &Add("C", root)}) {
            // The pointer is captured by value because the loop variable changes, while order is
            // shared by all four callbacks.
            probe->WhileLoading = [&order, probe] { order += probe->GetObject().Name(); };
        }
        return &root;
    };

    // The member version goes from parent to child and skips the inactive branch, so neither H nor
    // G is loaded.
    makeTree()->LoadAllComponents();
    EXPECT_EQ(order, "RC");
    // The static version takes children before their parent and includes inactive objects. It
    // finishes the branch of H before C, and R comes last.
    LoadableComponent::LoadAllComponents(makeTree());
    EXPECT_EQ(order, "GHCR");
}

// The path is Root, Gap, Middle, Leaf, where Gap has no probe and Leaf is inactive. The checks
// build on each other: the states tested early would differ after the later lookups.
TEST_F(Lifecycle, LookupsLoadWhatTheyFindButNotALastValue) {
    Probe& root = Add("Root");
    Probe& middle = Add("Middle", Scene().CreateObject("Gap", &root.GetTransform()));
    Probe& leaf = Add("Leaf", middle, false);

    // Only the direct parent counts here, and Gap has no probe. LoadAnyParent below goes on past
    // Gap to Root.
    EXPECT_EQ(middle.LoadParent<Probe>(), nullptr);
    // A value that is already known is handed back without a search and without being loaded,
    // which is why Leaf is still Awake two lines on.
    EXPECT_EQ(middle.LoadAnyParent(Engine::Handle(&leaf)), &leaf);
    EXPECT_EQ(middle.LoadComponent(Engine::Handle(&leaf)), &leaf);
    EXPECT_EQ(leaf.LoadingState(), States::Awake);
    EXPECT_EQ(LoadableComponent::LoadComponent<Probe>(ObjectRef()), nullptr);

    EXPECT_EQ(middle.LoadAnyParent<Probe>(), &root);
    EXPECT_EQ(root.LoadingState(), States::Ready);
    EXPECT_EQ(middle.LoadingState(), States::LoadAndStart);
    EXPECT_EQ(LoadableComponent::LoadChild<Probe>(ObjectAt("Root/Gap")), &middle);
    // The list passed in is kept and extended. The search starts with Middle itself and also finds
    // the inactive Leaf.
    EXPECT_THAT(middle.LoadChildrenList<Probe>({&root}), ElementsAre(&root, &middle, &leaf));
    EXPECT_EQ(leaf.LoadingState(), States::Ready);
    EXPECT_EQ(leaf.HierarchyPath(), "$ROOT$/Root/Gap/Middle/Leaf");
    EXPECT_THROW(leaf.LoadIt<InactivateOnReset>(), std::bad_cast);
}

// The exception leaves the state at Processing, which is neither waiting to load nor Ready.
// Neither the next frame nor a request to destroy the component runs another hook on it.
TEST_F(Lifecycle, AFailedHookLeavesTheComponentOutOfEveryLaterStep) {
    Probe& probe = Add("A");
    probe.WhileLoading = [] { throw Engine::Error("broken"); };
    EXPECT_THROW(probe.LoadComponent(), Engine::Error);
    Calls().clear();
    Step();
    probe.DestroyComponent();
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(probe.LoadingState(), States::Processing);
}

TEST_F(Lifecycle, NothingHappensOutsidePlayMode) {
    Probe& asleep = Add("A", nullptr, false);
    Probe& awake = Add("B");
    // Edit mode starts after both probes were added, so B has already had its awake hook in play
    // mode. Nothing may be added to the list from here on.
    const Engine::Scene::EditMode editMode(Scene());
    for (Probe* probe : {&asleep, &awake}) {
        probe->LoadComponent();
        probe->DestroyComponent();
    }
    EXPECT_THAT(Calls(), ElementsAre("awake B"));
}

// Adding the component switches the object off at once, and loading the probe must not switch it
// on again.
TEST_F(Lifecycle, InactivateOnResetOutlastsLoading) {
    Probe& probe = Add("A");
    probe.GetObject().AddComponent<InactivateOnReset>();
    EXPECT_FALSE(probe.GetObject().IsActiveSelf());
    probe.LoadComponent();
    EXPECT_FALSE(probe.GetObject().IsActiveSelf());
}

/// A step of the lifecycle that start-up code outside a frame runs on the tree A (two probes) > B (one probe), where
/// A's first probe asks for another scene from one of its hooks.
struct LifecycleStep {
    const char* Name;
    std::function<void(Engine::SceneObject& a)> Run;
};

// GoogleTest finds this by its name and uses it to show the parameter, instead of printing the
// bytes of the struct.
void PrintTo(const LifecycleStep& step, std::ostream* out) {
    *out << step.Name;
}

class StartUpSceneChange : public Testing::LifecycleTest, public testing::WithParamInterface<LifecycleStep> {};

// No frame runs after the step, so the change must take place before Run returns. A single
// remaining object proves that nothing of the old tree is left and that the new scene was loaded
// once.
TEST_P(StartUpSceneChange, WaitsUntilTheStepIsThroughTheWholeTree) {
    Scene().Assets().AddFile("Next.yaml", "children: [{ name: fresh }]");
    Probe& first = Add("A");
    // With a second probe on A, a request to that one loads the first on the way, so the scene
    // change is asked for while the step still has work to do.
    first.GetObject().AddComponent<Probe>();
    Add("B", &first.GetObject());
    first.WhileLoading = first.WhileDestroying = [this] { Scene().Load("Next"); };

    GetParam().Run(first.GetObject());
    EXPECT_EQ(Scene().Name(), "Next");
    EXPECT_TRUE(Scene().Find("fresh"));
    EXPECT_EQ(Scene().ObjectCount(), 1u);
}

// When the step ends by an exception, the change stays pending. The caller can go on using its
// references until the next frame replaces the scene.
TEST_F(Lifecycle, ASceneChangeAskedForByAHookThatFailsWaitsForTheNextFrame) {
    Scene().Assets().AddFile("Next.yaml", "children: [{ name: fresh }]");
    Probe& probe = Add("A");
    probe.WhileLoading = [this] {
        Scene().Load("Next");
        throw Engine::Error("broken");
    };
    EXPECT_THROW(probe.LoadComponent(), Engine::Error);
    EXPECT_EQ(probe.GetObject().Name(), "A") << "the caller that catches the failure still has its objects";
    Step();
    EXPECT_EQ(Scene().Name(), "Next");
}

// The last argument turns Name into part of the test's name, so each Name must be unique and
// consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Lifecycle, StartUpSceneChange,
    testing::Values(LifecycleStep{"LoadingTheLastComponentOfAnObject",
                                  [](Engine::SceneObject& a) { a.GetComponents<Probe>()[1]->LoadComponent(); }},
                    LifecycleStep{"LoadingATree",
                                  [](Engine::SceneObject& a) { a.GetComponent<Probe>()->LoadAllComponents(); }},
                    LifecycleStep{"LoadingATreeFromItsRoot",
                                  [](Engine::SceneObject& a) { LoadableComponent::LoadAllComponents(&a); }},
                    LifecycleStep{"DestroyingATree", [](Engine::SceneObject& a) { Toolkit::Destroy(&a); }}),
    [](const testing::TestParamInfo<LifecycleStep>& info) { return std::string(info.param.Name); });

}  // namespace

/*
 * Checks when the scene calls its components, in which order, and what happens when such a call
 * throws, destroys objects, starts routines or asks for another scene. Most tests create Probes,
 * step the loop and compare the trace that the Probes write. Taking the trace also empties it, so
 * a test can drop the calls of its set-up first. A hook on a Probe lets a test act from inside a
 * call. Scene changes asked for outside a frame are covered through Switcher, and must be complete
 * as soon as the waking call returns.
 */
#include <array>

#include "engine/Scene/ComponentType.h"
#include "tests/Support/SceneTest.h"
#include "tests/engine/Scene/Probe.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::Probe;

using FrameLoop = Testing::SceneTest;

// Overrides nothing itself, so its flags must come from the calls that Probe overrides.
class InheritsProbe : public Probe {};
// The override is private here and public in ShowsAfterUpdate; detection must work with either
// access.
class HidesFrame : public Component {
    void OnFrame(float) override {}
};
class ShowsAfterUpdate : public Component {
public:
    void OnAfterUpdate() override {}
};
class Plain : public Component {};

TEST_F(FrameLoop, CallsComeByPhaseAndWithinAPhaseInOrderOfCreation) {
    Probe& a = Create<Probe>("a");
    Create<Probe>("b");
    // While a is inactive, b has its first frame. Afterwards a is activated later than b but still
    // comes before it, since creation decides the order and not activation.
    a.GetObject().SetActive(false);
    Scene().Step(0);
    a.GetObject().SetActive(true);
    Probe::TakeTrace();

    Scene().Step(0.02f);
    EXPECT_THAT(Probe::TakeTrace(),
                ElementsAre("a.First", "a.Physics", "b.Physics", "a.Frame", "b.Frame", "a.After", "b.After"));
}

TEST_F(FrameLoop, WalksPassByOnlyTheCallsThatAClassLeavesAsComponentHasThem) {
    using Overrides = ComponentType::Overrides;
    // Puts the flags into the order that the rows below use: first frame, physics step, frame,
    // after update.
    const auto flags = [](const Overrides& overrides) {
        return std::array{overrides.FirstFrame, overrides.PhysicsStep, overrides.Frame, overrides.AfterUpdate};
    };
    const std::array<std::pair<const ComponentType*, std::array<bool, 4>>, 5> cases{{
        {&ComponentType::Of<Probe>(), {true, true, true, true}},
        {&ComponentType::Of<InheritsProbe>(), {true, true, true, true}},
        {&ComponentType::Of<HidesFrame>(), {false, false, true, false}},
        {&ComponentType::Of<ShowsAfterUpdate>(), {false, false, false, true}},
        {&ComponentType::Of<Plain>(), {false, false, false, false}},
    }};
    for (const auto& [type, expected] : cases) EXPECT_EQ(flags(type->Overridden()), expected) << type->Name();

    Create<InheritsProbe>("heir");
    Create<Plain>("plain");
    Scene().Step(0.02f);
    EXPECT_THAT(Probe::TakeTrace(), testing::IsSupersetOf({"heir.First", "heir.Physics", "heir.Frame", "heir.After"}));
}

TEST_F(FrameLoop, CreationWaitsForActivityAndDestructionDoesNot) {
    SceneObject& parent = Scene().CreateObject("parent");
    parent.SetActive(false);
    Create<Probe>("child", &parent.GetTransform());
    // This object is inactive itself, so activating the parent does not wake it. It gets no
    // Create, but Destroy still reaches it.
    Create<Probe>("never", &parent.GetTransform()).GetObject().SetActive(false);
    Step();
    EXPECT_THAT(Probe::TakeTrace(), IsEmpty());

    parent.SetActive(true);
    // Destroying takes effect at the end of the frame, so the child still gets First, Frame and
    // After before Disable and Destroy. Step(0) lets no game time pass, hence no Physics call.
    Scene().Destroy(parent);
    Scene().Step(0);
    EXPECT_THAT(Probe::TakeTrace(), ElementsAre("child.Create", "child.Enable", "child.First", "child.Frame",
                                                "child.After", "child.Disable", "child.Destroy", "never.Destroy"));
}

TEST_F(FrameLoop, AHandleEmptiesAtTheEndOfTheFrameAndStaysEmptyWhenItsSlotIsReused) {
    const Handle<Probe> probe = &Create<Probe>();
    Scene().Destroy(probe->GetObject());
    EXPECT_TRUE(probe);

    Step();
    // One of these may take the freed slot, and the old handle must not come to mean the newcomer.
    for (int i = 0; i < 4; ++i) Create<Probe>();
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->IsEnabled(), Error);
}

TEST_F(FrameLoop, LastCallsMayCreateDestroyAndReparent) {
    Probe& dying = Create<Probe>("dying");
    const Handle<Probe> rescued = &Create<Probe>("rescued", &dying.GetTransform());
    const Handle<Probe> victim = &Create<Probe>("victim");
    Handle<Probe> latecomer;
    // Everything here happens while dying gets its last call. The rescued child leaves the object
    // and survives, the latecomer joins it and goes down with it, and the victim is destroyed
    // twice over but may hear of it once. That leaves rescued as the one remaining object.
    dying.Hook = [&](std::string_view call) {
        if (call != "Destroy") return;
        rescued->GetTransform().SetParent(nullptr);
        latecomer = &Create<Probe>("latecomer", &dying.GetTransform());
        Scene().Destroy(*victim);
        Scene().Destroy(victim->GetObject());
    };

    Scene().Destroy(dying.GetObject());
    Step(2);
    EXPECT_TRUE(rescued);
    EXPECT_FALSE(victim);
    EXPECT_FALSE(latecomer);
    EXPECT_EQ(Scene().ObjectCount(), 1u);
    EXPECT_THAT(Probe::TakeTrace(), testing::Contains("victim.Destroy").Times(1));
}

TEST_F(FrameLoop, AnExceptionIsLoggedWithThePathAndTheFrameGoesOn) {
    Create<Probe>("broken", &Scene().CreateObject("root").GetTransform()).Hook = [](std::string_view call) {
        if (call == "Frame") throw Error("out of luck");
    };
    // Created after broken, so its Frame call comes later in the same phase and proves that the
    // loop went on past the exception.
    Create<Probe>("sound");
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre("root/broken (Probe): out of luck"));
    EXPECT_THAT(Probe::TakeTrace(), testing::Contains("sound.Frame"));
}

TEST_F(FrameLoop, PhysicsStepsFollowGameTimeAtAnyFrameRateAndAStallIsCapped) {
    int steps = 0;
    Probe& probe = Create<Probe>();
    probe.Hook = [&steps](std::string_view call) { steps += call == "Physics"; };
    // Two seconds hold 100 steps of 0.02 seconds. At 30 frames a second some frames need two
    // steps, at 144 many need none, so the time left over must carry from frame to frame.
    for (const int rate : {30, 50, 60, 144}) {
        FrameSeconds = 1.0f / rate;
        RunFor(2);
        EXPECT_EQ(std::exchange(steps, 0), 100) << rate;
    }
    // A stall of 60 seconds would be 3000 steps; all three frames together may run 5. NaN and
    // negative times must not upset the count.
    for (const float stall : {60.0f, std::nanf(""), -1.0f}) Scene().Step(stall);
    EXPECT_EQ(steps, 5);
    // The probe outlives this function and gets more calls when the scene ends, when the hook's
    // reference to steps would dangle.
    probe.Hook = nullptr;
}

TEST_F(FrameLoop, DelayedCallsComeWhenDueUnlessTheirOwnerIsGone) {
    std::string calls;
    Probe& owner = Create<Probe>();
    Probe& doomed = Create<Probe>();
    // Registered in the opposite order to their due times, so "ab" shows that time decides. The
    // first run ends at 0.4, between the two calls, and the second at 0.6.
    owner.CallAfter(0.5f, [&] { calls += 'b'; });
    owner.CallAfter(0.2f, [&] { calls += 'a'; });
    doomed.CallAfter(0.1f, [&] { calls += 'x'; });
    Scene().Destroy(doomed);

    RunFor(0.4f);
    EXPECT_EQ(calls, "a");
    RunFor(0.2f);
    EXPECT_EQ(calls, "ab");
}

// Keeps a reference to marks across its waits, so the string must live until the routine is
// stopped.
Routine Count(std::string& marks) {
    for (;;) {
        marks += 'n';
        co_await Until::EndOfFrame;
        marks += 'e';
        co_await Until::NextFrame;
    }
}

// The wait puts the throw into a later resume, so the error reaches the loop and not the caller of
// StartRoutine.
Routine FailLater() {
    co_await Until::NextFrame;
    throw Error("tripped");
}

TEST_F(FrameLoop, RoutinesResumeEachFrameUntilTheyFailOrTheirObjectIsDeactivated) {
    std::string marks;
    Probe& owner = Create<Probe>();
    // Started before Count, to show that one failing routine does not stop another on the same
    // component.
    owner.StartRoutine(FailLater());
    owner.StartRoutine(Count(marks));
    Step(2);
    EXPECT_EQ(marks, "nene");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("tripped")));

    // Deactivating ends the routines for good; activating the object again must not revive them.
    owner.GetObject().SetActive(false);
    owner.GetObject().SetActive(true);
    Step(2);
    EXPECT_EQ(marks, "nene");
}

TEST_F(FrameLoop, ASceneChangeWaitsForTheFrameAndSparesKeptObjects) {
    Scene().Assets().AddFile("Next.yaml", "children: [{ name: fresh }]");
    Scene().KeepAcrossScenes(Scene().CreateObject("kept"));
    // Asks for the change in the middle of a frame. That old.After still appears shows that the
    // frame is finished first.
    Create<Probe>("old").Hook = [this](std::string_view call) {
        if (call == "Frame") Scene().Load("Next");
    };
    Step();
    EXPECT_THAT(Probe::TakeTrace(), testing::IsSupersetOf({"old.After", "old.Destroy"}));
    EXPECT_EQ(Scene().Name(), "Next");
    EXPECT_TRUE(Scene().Find("kept") && Scene().Find("fresh"));
    EXPECT_EQ(Scene().ObjectCount(), 2u);
}

class Forwarder : public Component {
protected:
    void OnCreate() override { GetScene().Load("Next"); }
};

TEST_F(FrameLoop, ASceneChangeAskedForWhileLoadingWaitsForTheFirstFrame) {
    Scene().Components().Add<Forwarder, Probe>();
    Scene().Assets().AddFile("First.yaml", "children: [{ Forwarder: }, { name: later, Probe: }]");
    Scene().Assets().AddFile("Next.yaml", "children: [{ name: fresh }]");
    Scene().Load("First");
    // The Forwarder asks for "Next" before "later" gets its calls, yet loading "First" must run to
    // its end.
    EXPECT_THAT(Probe::TakeTrace(), ElementsAre("later.Bake", "later.Create", "later.Enable"));
    Step();
    EXPECT_EQ(Scene().Name(), "Next");
    EXPECT_EQ(Scene().ObjectCount(), 1u);
}

/// Asks for the scene "Next" from whichever of its start-up calls, or its bindable operation, the test names.
class Switcher : public Component {
public:
    // Shared through the scene, so a test can set it before any Switcher exists.
    struct Moment {
        std::string Call;
    };

    void Switch() { SwitchIf("Switch"); }

    // Makes Switch available under its name, which is how the Binding below finds it.
    static void Describe(Fields<Switcher>& fields) { fields.AddOperation("Switch", &Switcher::Switch); }

protected:
    void OnCreate() override { SwitchIf("Create"); }
    void OnEnable() override { SwitchIf("Enable"); }

private:
    void SwitchIf(std::string_view call) {
        if (GetScene().Shared<Moment>().Call == call) GetScene().Load("Next");
        // Reads the object after asking, as start-up code does.
        GetScene().Shared<Testing::Trace>().push_back(GetObject().Name() + ".Switcher" + std::string(call));
    }
};

/// A way for start-up code outside a frame to wake a Switcher on "old", which is active and has a Probe behind its
/// Switcher, unless the name says that the object or its parent starts inactive or the Switcher disabled.
struct Waking {
    const char* Name;
    const char* Call;  ///< The Switcher's call that asks for the change.
    std::function<void(SceneObject& old)> Wake;
};

// GoogleTest finds this by its name and argument type, and uses it to print the parameter of a
// failed test.
void PrintTo(const Waking& waking, std::ostream* out) {
    *out << waking.Name << " (" << waking.Call << ")";
}

class StartUpSceneChange : public Testing::SceneTest, public testing::WithParamInterface<Waking> {};

TEST_P(StartUpSceneChange, WaitsForTheCallToEndAndThenReplacesEverything) {
    const std::string_view name = GetParam().Name;
    Scene().Assets().AddFile("Next.yaml", "children: [{ name: fresh }]");
    SceneObject& parent = Scene().CreateObject("parent");
    // The prefix and suffix of the name choose the starting state. Re-parenting starts below the
    // inactive parent too, so moving the object out is what wakes it.
    const bool isBelowParent = name.ends_with("parent") || name.starts_with("re-");
    SceneObject& old = Scene().CreateObject("old", isBelowParent ? &parent.GetTransform() : nullptr);
    parent.SetActive(false);
    old.SetActive(!name.starts_with("activating an"));
    // The Switcher goes on before the Probe, except when adding it is itself the act under test.
    if (!name.starts_with("adding")) old.AddComponent<Switcher>().SetEnabled(!name.starts_with("enabling"));
    old.AddComponent<Probe>();
    // Set after the set-up, because the calls made while building old would otherwise ask for the
    // change too early.
    Scene().Shared<Switcher::Moment>().Call = GetParam().Call;

    // No Step follows, so the change has to be finished by the time Wake returns.
    GetParam().Wake(old);
    EXPECT_EQ(Scene().Name(), "Next");
    EXPECT_TRUE(Scene().Find("fresh"));
    EXPECT_EQ(Scene().ObjectCount(), 1u);
    EXPECT_THAT(Probe::TakeTrace(), testing::Contains("old.Destroy"));
}

INSTANTIATE_TEST_SUITE_P(
    FrameLoop, StartUpSceneChange,
    testing::Values(Waking{"adding a component", "Create", [](SceneObject& old) { old.AddComponent<Switcher>(); }},
                    Waking{"activating an object", "Create", [](SceneObject& old) { old.SetActive(true); }},
                    Waking{"activating an object", "Enable", [](SceneObject& old) { old.SetActive(true); }},
                    Waking{"activating its parent", "Enable", [](SceneObject& old) { old.Parent()->SetActive(true); }},
                    Waking{"re-parenting an object", "Create",
                           [](SceneObject& old) { old.GetTransform().SetParent(nullptr); }},
                    Waking{"enabling a component", "Enable",
                           [](SceneObject& old) { old.GetComponent<Switcher>()->SetEnabled(true); }},
                    Waking{"creating an object", "Create", [](SceneObject& old) { old.GetScene().Copy(old); }},
                    Waking{"invoking a binding", "Switch",
                           [](SceneObject& old) {
                               // The second entry runs after the first has asked for the change,
                               // so the Switcher must stay alive until the whole binding is done.
                               Binding binding;
                               binding.Add(*old.GetComponent<Switcher>(), "Switch");
                               binding.Add(*old.GetComponent<Switcher>(), "Switch");
                               binding.Invoke();
                           }}),
    [](const testing::TestParamInfo<Waking>& info) {
        // Test names must be unique and may hold only letters, digits and underscores. Adding the
        // call separates the two "activating an object" cases: activating_an_object_Create and
        // activating_an_object_Enable.
        std::string name = fmt::format("{}_{}", info.param.Name, info.param.Call);
        std::ranges::replace_if(
            name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

TEST_F(FrameLoop, ATransformNeverRunsSoItLeavesNothingBehind) {
    std::string marks;
    Transform& transform = Scene().CreateObject("plain").GetTransform();
    transform.SetEnabled(true);
    EXPECT_FALSE(transform.IsRunning());
    // An enabled Transform still does not run, so the routine is refused. The empty marks show
    // that not even its first part was executed.
    EXPECT_THROW(transform.StartRoutine(Count(marks)), Error);
    Scene().Destroy(transform);
    Step(2);
    EXPECT_EQ(marks, "");
}

}  // namespace
}  // namespace Engine

/*
 * Stresses the scene with random changes made from inside component calls, including nested ones.
 * Each Meddler call checks its own place in the life cycle and then acts on a random object, which
 * may set off calls on other Meddlers before it returns. A counter shared by the scene limits the
 * acts per frame, and the test compares the state of all objects after each frame.
 */
#include "engine/Core/ScopedValue.h"
#include "tests/Support/SceneTest.h"

namespace Engine {
namespace {

struct Meddling {
    int ActsLeft = 0;
    int Nesting = 0;
};

/// Does something at random to a random object from inside every call, and checks the order of its own calls.
class Meddler : public Component {
public:
    // A component that had OnCreate must also have had OnDestroy before it is deleted.
    ~Meddler() override { EXPECT_TRUE(mIsOver || !mWasCreated); }

protected:
    void OnCreate() override {
        EXPECT_FALSE(std::exchange(mWasCreated, true));
        Meddle();
    }
    void OnEnable() override {
        // exchange returns the old value, so this fails if the component was already on, was not
        // created yet or is already over.
        EXPECT_FALSE(std::exchange(mIsOn, true) || !mWasCreated || mIsOver);
        Meddle();
    }
    void OnDisable() override {
        EXPECT_TRUE(std::exchange(mIsOn, false));
        Meddle();
    }
    void OnFirstFrame() override { MeddleWhileOn(); }
    void OnPhysicsStep(float) override { MeddleWhileOn(); }
    void OnFrame(float) override { MeddleWhileOn(); }
    void OnAfterUpdate() override { MeddleWhileOn(); }
    void OnDestroy() override {
        EXPECT_FALSE(std::exchange(mIsOver, true) || mIsOn);
        Meddle();
    }

private:
    // The results serve as indices, so they run from 0 to count - 1. Draw(3) is therefore true two
    // times out of three.
    static int Draw(std::size_t count) { return Device::Current().Random().Range(0, static_cast<int>(count)); }

    Routine KeepMeddling() {
        for (;;) {
            co_await (Draw(2) ? Until::NextFrame : Until::EndOfFrame);
            EXPECT_TRUE(GetObject().IsActive() && !mIsOver);
            Meddle();
        }
    }

    void MeddleWhileOn() {
        EXPECT_TRUE(mIsOn && IsEnabled() && GetObject().IsActive());
        Meddle();
    }

    void Meddle() {
        Meddling& meddling = GetScene().Shared<Meddling>();
        // Acts can call Meddle again through other components. The budget ends the chain, and the
        // limit of 4 keeps the stack shallow.
        if (meddling.ActsLeft == 0 || meddling.Nesting == 4) return;
        --meddling.ActsLeft;
        const ScopedValue nesting(meddling.Nesting, meddling.Nesting + 1);
        const std::vector<SceneObject*> objects = GetScene().AllObjects();
        SceneObject& victim = Draw(3) ? *objects[Draw(objects.size())] : GetObject();
        Act(victim, Draw(3) ? &objects[Draw(objects.size())]->GetTransform() : nullptr);
    }

    void Act(SceneObject& victim, Transform* parent) {
        Transform& transform = victim.GetTransform();
        Component& component = *victim.Components()[Draw(victim.Components().size())];
        // Hanging an object below itself or its own descendant would close a loop, so such a move
        // goes to the top level instead.
        const bool isCycle = parent && (parent == &transform || parent->IsBelow(transform));
        switch (Draw(10)) {
            case 0: return victim.SetActive(!victim.IsActiveSelf());
            case 1: return component.SetEnabled(!component.IsEnabled());
            case 2: return GetScene().Destroy(component);
            case 3: return transform.SetParent(isCycle ? nullptr : parent, true);
            case 4: return CallAfter(0.01f, [this] { Meddle(); });
            case 5: return GetObject().IsActive() && !mIsOver ? StartRoutine(KeepMeddling()) : StopRoutines();
            case 6: victim.AddComponent<Meddler>(); return;
            case 7: GetScene().Copy(victim, parent); return;
            // Draws 8 and 9 both end here, so a new object is twice as likely as any other single
            // act.
            default: GetScene().CreateObject("", parent).AddComponent<Meddler>(); return;
        }
    }

    bool mWasCreated = false;
    bool mIsOn = false;
    bool mIsOver = false;
};

using MeddlingTest = Testing::SceneTest;

TEST_F(MeddlingTest, AnyCallMayCreateDestroyReparentAndDeactivateAnything) {
    for (int seed = 0; seed < 100 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Restart();
        // The same seed repeats the same choices, so a failure can be replayed from the seed in
        // its trace.
        Device().Random().Seed(seed);
        // Fetched again after each Restart, since the value belongs to the scene.
        int& actsLeft = Scene().Shared<Meddling>().ActsLeft;
        for (int frame = 0; frame < 10; ++frame) {
            actsLeft = 20;
            Create<Meddler>();
            Step();
            for (const SceneObject* object : Scene().AllObjects()) {
                EXPECT_FALSE(object->IsDoomed());
                // However the acts were nested, the active state must again follow from the
                // object's own flag and its parent's state.
                EXPECT_EQ(object->IsActive(),
                          object->IsActiveSelf() && (!object->Parent() || object->Parent()->IsActive()));
                for (const Meddler* meddler : object->GetComponents<Meddler>()) {
                    EXPECT_EQ(meddler->IsRunning(), meddler->IsEnabled() && object->IsActive());
                }
            }
        }
        actsLeft = 20;  // For the last calls, when the scene ends.
    }
}

}  // namespace
}  // namespace Engine

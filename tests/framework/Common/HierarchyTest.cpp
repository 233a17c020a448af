/*
 * Checks the helpers that search, copy, move and destroy objects in the scene tree. Most tests
 * build a small tree of probes, which log their awake, loading and destroy hooks, and then compare
 * either the objects found or the order of that log. Destruction has two stages, which several
 * tests rely on: hooks run at once, while the objects themselves disappear in the next frame.
 */
#include "engine/Animation/Animator.h"
#include "framework/Common/Toolkit/Animators.h"
#include "framework/Common/Toolkit/Debugging.h"
#include "framework/Common/Toolkit/Hierarchy.h"
#include "tests/framework/Common/LifecycleTest.h"

namespace {

using namespace Corvand::Common;
using namespace Corvand::Common::Toolkit;
using Engine::Handle;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using Testing::Probe;
using States = LoadableComponent::LoadingStates;

// A component with handles inside a list of structures, for the tests of reference search and
// field copying. Both Describe functions matter: they make the list and the handle in each entry
// visible to code that walks the fields.
struct Linker : LoadableComponent {
    struct Link {
        Handle<Probe> Target;
        static void Describe(Engine::Fields<Link>& fields) { fields.Add("Target", &Link::Target); }
    };

    std::vector<Link> Links;

    static void Describe(Engine::Fields<Linker>& fields) {
        fields.Inherit<LoadableComponent>();
        fields.Add("Links", &Linker::Links);
    }
};

using Hierarchy = Testing::LifecycleTest;

TEST_F(Hierarchy, FindChildFollowsThePathGrammar) {
    LoadText(R"(
children:
  - name: top
    children:
      - name: p
        children:
          - { name: " a ", children: [{ name: bx, children: [{ name: b }, { name: cx }] }, { name: b }] }
          - { name: b, active: false }
      - name: c
)");
    const std::pair<const char*, const char*> cases[] = {
        {"", "top/p"},
        {"..", "top"},
        {"../c", "top/c"},
        {"../../..", nullptr},
        {"a/..", "top/p"},
        {"a/", "top/p/ a "},
        {"a/ ", nullptr},
        {"A", nullptr},
        {"b", "top/p/b"},
        {" a / b ", "top/p/ a /b"},
        {"/b", "top/p/ a /bx/b"},
        {"a// c*", "top/p/ a /bx/cx"},
        {"/a/b", nullptr},
        {"a/b*", "top/p/ a /bx"},
        {"a/bx/c", nullptr},
        {"a*/b/c", "top/p/ a /bx/cx"},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(FindChild(ObjectAt("top/p"), path), expected ? &ObjectAt(expected) : nullptr) << path;
    }
    // With the last argument true, "b" reaches bx without a star.
    EXPECT_EQ(FindChild(ObjectAt("top"), "p/a/b", false, true), &ObjectAt("top/p/ a /bx"));
    EXPECT_EQ(FindChild<Transform>(nullptr, ""), nullptr);
}

TEST_F(Hierarchy, FindChildrenFollowsEveryMatch) {
    Probe& root = Add("root");
    Probe& row1 = Add("row1", root);
    Probe& first = Add("cell", row1);
    Probe& second = Add("cell2", Add("row2", root));
    CreateObject("cell3", row1);

    // Matches are added behind the items passed in, hence root first. The star also applies to
    // "cell", so cell2 matches; cell3 has no probe and is left out.
    EXPECT_THAT(FindChildren<Probe>(root, "row*/cell", true, {&root}), ElementsAre(&root, &first, &second));
    EXPECT_THAT(FindChildren<Probe>(root, "row1/cell"), ElementsAre(&first));
    EXPECT_THAT(FindChildren<Probe>(root, "/cell"), IsEmpty());
}

TEST_F(Hierarchy, DirectChildrenByTypeAndName) {
    Probe& root = Add("root");
    Probe& wall = Add("Wall_1", root);
    Probe& door = Add("BackDoor", root, false);
    Add("Wall_2", wall);
    CreateObject("Wall_3", root);

    // The inactive door is skipped, so one match remains; including it makes the request
    // ambiguous, and that throws.
    EXPECT_EQ(GetDirectChild<Probe>(root), &wall);
    EXPECT_THAT([&] { GetDirectChild<Probe>(root, true); },
                testing::ThrowsMessage<Engine::Error>("GetChild only works when only one instance in children!"));

    Probe& roof = Add("Roof", root);
    // The filter is split at separators, trimmed, and matched anywhere in the name without regard
    // to case, so "door" finds BackDoor.
    EXPECT_THAT(FilterDirectChildren<Probe>(root, "Wall; door", true), ElementsAre(&wall, &door));
    // The empty part after the comma matches Roof as well, whereas a wholly empty filter, two
    // lines on, matches nothing.
    EXPECT_THAT(FilterDirectChildren<Probe>(root, "wall,"), ElementsAre(&wall, &roof));
    EXPECT_EQ(FilterDirectChild<Probe>(root, ""), nullptr);
}

TEST_F(Hierarchy, ParentsAndPaths) {
    Probe& root = Add("root");
    Probe& leaf = Add("leaf", CreateObject("gap", root));

    // The direct parent, gap, has no probe; the search through all parents goes past it.
    EXPECT_EQ(GetDirectParent<Probe>(leaf), nullptr);
    EXPECT_EQ(GetAnyParent<Probe>(leaf), &root);
    EXPECT_EQ(GetHereOrAnyParent<Probe>(leaf), &leaf);
    EXPECT_EQ(GetRootParent<Probe>(leaf), &root);
    EXPECT_THAT(GetRootComponents<Probe>(), ElementsAre(&root));
    EXPECT_EQ(GetPathOfChild(root, leaf, "::"), "gap::leaf");
    // An object that is not below the given parent has no path, and neither has the parent itself.
    EXPECT_FALSE(GetPathOfChild(leaf, root));
    EXPECT_FALSE(GetPathOfChild(root, root));
    EXPECT_EQ(GetHierarchy(nullptr), "null");
}

TEST_F(Hierarchy, IndexedNames) {
    // The first pair of parentheses decides, and text that is not a number, or an unclosed pair,
    // restarts at 1. The last case passes the largest 32-bit integer without wrapping to a
    // negative number.
    const std::pair<const char*, const char*> cases[] = {
        {"Coin (3)", "Coin (4)"},
        {" Coin ", "Coin (1)"},
        {"Coin(abc)", "Coin (1)"},
        {"Coin (3)(x)", "Coin (4)"},
        {"Coin (3", "Coin (1)"},
        {"", ""},
        {"Coin (2147483647)", "Coin (2147483648)"},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(GetIndexedName(name), expected);
    EXPECT_EQ(GetIndexedName("Coin (3)", "red"), "Coin (red)");
}

TEST_F(Hierarchy, CopiesOfAnInactiveTemplateAreInactiveButAwakeOrLoaded) {
    Probe* source = nullptr;
    {
        // Created in edit mode, the source does not wake; the log below holds entries of its two
        // copies alone.
        const Engine::Scene::EditMode editMode(Scene());
        source = &Add("Coin", nullptr, false);
    }
    EXPECT_TRUE(IsTemplateAsset(source));

    // This copy gets an indexed name and wakes although it is inactive. The next one keeps the
    // plain name and is loaded too.
    Probe* awake = Instantiate(source);
    Probe* loaded = InstantiateAndLoad(source, nullptr, false, true);
    EXPECT_THAT(Calls(), ElementsAre("awake Coin (1)", "awake Coin", "loading Coin", "loaded Coin"));
    EXPECT_FALSE(awake->GetObject().IsActiveSelf());
    EXPECT_FALSE(loaded->GetObject().IsActiveSelf());
    EXPECT_FALSE(IsTemplateAsset(loaded));
    EXPECT_EQ(Instantiate<Probe>(nullptr), nullptr);
}

TEST_F(Hierarchy, CopiesKeepTheLocalOrTheWorldPose) {
    Probe& from = Add("from");
    Probe& to = Add("to");
    Probe& source = Add("source", from);
    from.GetTransform().SetLocalPosition({10, 0, 0});
    to.GetTransform().SetLocalPosition({0, 20, 0});
    source.GetTransform().SetLocalPosition({0, 0, 1});

    // By default the local pose is kept, (0, 20, 0) + (0, 0, 1). With the flag the world pose is
    // kept, (10, 0, 0) + (0, 0, 1).
    EXPECT_EQ(Instantiate(&source, to)->GetTransform().Position(), Vec3(0, 20, 1));
    EXPECT_EQ(Instantiate(&source, to, true)->GetTransform().Position(), Vec3(10, 0, 1));
    EXPECT_EQ(Instantiate(&source.GetObject())->GetTransform().Position(), Vec3(10, 0, 1));
}

TEST_F(Hierarchy, WhatIsInPlaceAlreadyIsLoadedAndNotCopied) {
    Probe& home = Add("home");
    Probe& resident = Add("resident", CreateObject("room", home), false);

    // Being anywhere below the parent is enough, not just directly. Loading does not activate the
    // object.
    EXPECT_EQ(InstantiateIfNotInHiearachyAndLoad(&resident, home), &resident);
    EXPECT_EQ(resident.LoadingState(), States::Ready);
    EXPECT_FALSE(resident.GetObject().IsActiveSelf());
    // No parent accepts any place; a parent elsewhere leads to an indexed copy.
    EXPECT_EQ(InstantiateIfNotInHiearachy(&resident, nullptr), &resident);
    EXPECT_EQ(InstantiateIfNotInHiearachy(&resident, Add("away"))->HierarchyPath(), "$ROOT$/away/resident (1)");
}

TEST_F(Hierarchy, RebuildingReusesTheLastObject) {
    Probe& root = Add("root");
    Handle<Probe> part = CreateObjectAndReset<Probe>(nullptr, "part", root);
    part->GetTransform().SetLocalScale(Vec3(3));

    // An existing object is reused with its name and parent, ignoring the new ones, and its
    // transform is reset.
    EXPECT_EQ(CreateObjectAndReset<Probe>(part, "other", nullptr), part);
    EXPECT_EQ(part->HierarchyPath(), "$ROOT$/root/part");
    EXPECT_EQ(part->GetTransform().LocalScale(), Vec3(1));

    Add("hidden", part, false);
    AddOneComponent<Linker>(root, true);
    // The second call must add nothing: root, part and the inactive child have one component each.
    AddOneComponent<Linker>(root, true);
    EXPECT_EQ(root.GetObject().GetComponentsInTree<Linker>(Engine::Search::IncludeInactive).size(), 3u);
}

TEST_F(Hierarchy, MovesRefuseCycles) {
    Probe& source = Add("source");
    Probe& moved = Add("moved", source);
    Probe& target = Add("target", Add("branch", source));
    target.GetTransform().SetLocalPosition({5, 0, 0});
    target.GetTransform().SetLocalScale(Vec3(2));

    // The target is below the source, so this move and the move into itself are refused. Moving
    // the children skips branch, which contains the target, and moves just the other child.
    MoveToChildOf(source, target, true);
    MoveToChildOf(source, source, true);
    MoveChildrenToChildOf(source, target, true);
    EXPECT_EQ(moved.HierarchyPath(), "$ROOT$/source/branch/target/moved");
    // The world position is kept, so the local one becomes -2.5, since 5 + 2 × -2.5 = 0. The local
    // scale stays 1.
    EXPECT_EQ(moved.GetTransform().Position(), Vec3(0));
    EXPECT_EQ(moved.GetTransform().LocalScale(), Vec3(1));

    MoveToChildOf(moved, nullptr, false);
    // Without the flag the local position of -2.5 is kept and becomes the world position.
    EXPECT_EQ(moved.GetTransform().Position(), Vec3(-2.5f, 0, 0));
}

TEST_F(Hierarchy, DestroyRunsEveryHookAtOnceAndOnlyOnce) {
    Probe& root = Add("root");
    Handle<Probe> doomed = &Add("doomed", root);
    const Handle<Probe> hidden = &Add("hidden", doomed, false);
    // Drops the awake entries made while building the tree.
    Calls().clear();

    doomed = Destroy(doomed);
    EXPECT_FALSE(doomed);
    EXPECT_THAT(Calls(), ElementsAre("destroy doomed", "destroy hidden"));
    EXPECT_EQ(FindChild(root, "doomed"), nullptr);
    // The hidden child still exists until the next frame, but its parent is already switched off
    // and no longer found by name.
    EXPECT_FALSE(hidden->GetObject().Parent()->IsActiveSelf());

    Step();
    EXPECT_FALSE(hidden);
    // The real removal adds no second destroy entry; the new ones are root's own loading in that
    // frame.
    EXPECT_THAT(Calls(), ElementsAre("destroy doomed", "destroy hidden", "loading root", "loaded root"));
}

TEST_F(Hierarchy, DestroyingChildrenOrOneComponentLeavesTheObject) {
    Probe& root = Add("root");
    Transform& transform = root.GetTransform();
    Add("grandchild", Add("child", root));
    Calls().clear();

    DestroyChildren(root);
    DestroyComponent(&root);
    EXPECT_THAT(Calls(), ElementsAre("destroy child", "destroy grandchild", "destroy root"));
    Step();
    EXPECT_EQ(Scene().ObjectCount(), 1u);
    // Just the transform is left, and destroying that takes the whole object with it.
    EXPECT_EQ(ObjectAt("root").Components().size(), 1u);

    DestroyComponent(&transform);
    Step();
    EXPECT_EQ(Scene().ObjectCount(), 0u);
}

TEST_F(Hierarchy, GetCopyOfTakesOnlyTheFieldsOfTheExactClass) {
    Linker& source = Create<Linker>();
    source.IsActiveByStart = false;
    source.Links.resize(2);
    Probe& dest = Add("dest");

    // The component added has the source's real class, Linker, although it is asked for by its
    // base. Links is copied, but the inherited IsActiveByStart keeps its default. A second call
    // reuses the component.
    const LoadableComponent* copy = GetCopyOf<LoadableComponent>(&source, dest);
    ASSERT_EQ(copy, dest.GetObject().GetComponent<Linker>());
    EXPECT_EQ(static_cast<const Linker*>(copy)->Links.size(), 2u);
    EXPECT_TRUE(copy->IsActiveByStart);
    EXPECT_EQ(GetCopyOf(&source, dest), copy);
}

TEST_F(Hierarchy, OrderingInZIsStable) {
    const auto at = [this](float z) {
        Probe& probe = Add("");
        probe.GetTransform().SetLocalPosition({0, 0, z});
        return &probe;
    };
    const std::vector<Probe*> p{at(-1), at(2), nullptr, at(2)};
    std::vector<Probe*> sorted = p;
    OrderComponentsInZ(sorted, false);
    // Descending order. The two at 2 keep their order, and the null falls between 2 and -1, as an
    // item at z = 0 would.
    EXPECT_THAT(sorted, ElementsAre(p[1], p[3], nullptr, p[0]));
}

TEST_F(Hierarchy, DebugAidsLogReferencesCopiesAndDestructions) {
    Probe& target = Add("target", Add("root"));
    Linker& linker = Create<Linker>("linker");
    // Two references from one component must give one result and one log line.
    linker.Links = {{nullptr}, {&target}, {&target}};
    std::vector<SceneObject*> results;
    FindObjectsReferencing(results, &target);
    EXPECT_THAT(results, ElementsAre(&linker.GetObject()));

    // Done before logging is switched on, so it must leave no lines.
    Destroy(Instantiate(&target));
    xLogCreationsAndDestroys() = true;
    Destroy(Instantiate(&target, linker));
    EXPECT_THAT(Lines, ElementsAre("Ref: Component Linker from Object $ROOT$/linker references source component Probe",
                                   MatchesRegex(R"(Created:linker/target \(1\) \([0-9]+\) source:root/target \(.+\))"),
                                   MatchesRegex(R"(Destroys:linker/target \(1\) \([0-9]+\))")));
}

TEST_F(Hierarchy, AShortAnimationPlaysForItsWholeLength) {
    LoadText(R"(
children:
  - name: panel
    Animator: { States: { Fade: { Length: 0.3 }, Spin: { Length: 0.3, Loop: true } } }
)");
    auto& animator = ComponentAt<Engine::Animator>("panel");
    // The first state plays by itself. At 0.25 of its 0.3 seconds it is still running, and at 0.35
    // it is over.
    RunFor(0.25f);
    EXPECT_TRUE(IsAnimatorPlaying(&animator, "Fade"));
    EXPECT_FALSE(IsAnimatorPlaying(&animator, "Spin"));
    RunFor(0.1f);
    EXPECT_FALSE(IsAnimatorPlaying(&animator));

    animator.Play("Spin");
    // A looping state still counts as playing long after its length has passed.
    RunFor(1);
    EXPECT_TRUE(IsAnimatorPlaying(&animator));
    EXPECT_FALSE(IsAnimatorPlaying(&Create<Engine::Animator>()));
    EXPECT_FALSE(IsAnimatorPlaying(nullptr));
}

}  // namespace

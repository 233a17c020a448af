/*
 * Checks the arithmetic and bookkeeping of a transform tree: local against world pose, changes of
 * parent, the changed flag and the order of siblings. The fixture supplies one child below one
 * parent. The tests that move the child between parents compare world matrices column by column
 * within a tolerance, and the last test plays random moves against plain vectors that serve as a
 * model.
 */
#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "tests/Support/SceneTest.h"

namespace Engine {
namespace {

class Transforms : public Testing::SceneTest {
protected:
    // Declared before Child, whose initialiser needs it; members are set up in the order of their
    // declaration.
    Transform& Parent = Scene().CreateObject("parent").GetTransform();
    Transform& Child = Scene().CreateObject("child", &Parent).GetTransform();
};

TEST_F(Transforms, ReparentingCanKeepTheWorldPose) {
    Parent.SetLocalPosition({1, 2, 3});
    Parent.SetLocalEulerAngles({0, 0, 90});
    Parent.SetLocalScale({2, 3, 4});
    Child.SetLocalPosition({1, 0, 0});
    const Mat4 before = Child.LocalToWorld();
    // Scale applies first, then rotation, then offset: (1, 0, 0) becomes (2, 0, 0), the quarter
    // turn about z makes it (0, 2, 0), and adding (1, 2, 3) gives (1, 4, 3).
    EXPECT_LT(glm::distance(Child.Position(), Vec3(1, 4, 3)), 1e-5f);

    // Goes out to the root and back, so the pose is converted both ways. The cast gives the list a
    // single element type, which a bare nullptr would not.
    for (Transform* parent : {static_cast<Transform*>(nullptr), &Parent}) {
        Child.SetParent(parent, true);
        for (int column = 0; column < 4; ++column) {
            EXPECT_LT(glm::distance(Child.LocalToWorld()[column], before[column]), 1e-5f);
        }
    }
}

// A mirror above turns everything below it the other way round; the pose in the world still stays, and so do world
// axes that are set, whatever the parents turn, scale or mirror.
TEST_F(Transforms, MirroringParentsKeepTheWorldPoseAndAxes) {
    Transform& mirror = Scene().CreateObject("mirror").GetTransform();
    // The parents in this test scale their axes equally, apart from the sign. An uneven scale
    // above a turned child can cause shear, which position, rotation and scale cannot express, so
    // the pose could not be kept.
    mirror.SetLocalScale({-1, 1, 1});
    Transform& turnedMirror = Scene().CreateObject("turnedMirror").GetTransform();
    turnedMirror.SetLocalEulerAngles({0, 0, 45});
    turnedMirror.SetLocalScale({-2, 2, 2});
    Parent.SetLocalEulerAngles({0, 0, 60});
    Parent.SetLocalScale(Vec3(3));
    Child.SetLocalPosition({1, 2, 0});
    Child.SetLocalEulerAngles({0, 0, 30});
    Child.SetLocalScale({1, 2, 1});
    const auto isNear = [](const Mat4& a, const Mat4& b) {
        float off = 0;
        for (int column = 0; column < 4; ++column) off = std::max(off, glm::distance(a[column], b[column]));
        return off < 1e-4f;
    };

    const Mat4 before = Child.LocalToWorld();
    // The pose is handed from one parent to the next without a reset, so errors would add up along
    // the way.
    for (Transform* parent : {&mirror, &turnedMirror, static_cast<Transform*>(nullptr), &mirror, &Parent}) {
        Child.SetParent(parent, true);
        EXPECT_TRUE(isNear(Child.LocalToWorld(), before)) << (parent ? parent->GetObject().Name() : "the root");
    }

    const Quat turn = FromEuler({0, 0, 20});
    // The first three columns hold the turned and scaled axes. Column 3 is the translation and is
    // filled in below.
    Mat4 wanted = glm::mat4_cast(turn) * glm::scale(Mat4(1), Vec3(2, 0.5f, 1));
    for (Transform* parent : {&mirror, &turnedMirror, &Parent, static_cast<Transform*>(nullptr)}) {
        Child.SetParent(parent);
        // An object's own rotation and scale do not move its origin, so the position can be set
        // ahead of them.
        Child.SetPosition({4, 5, 6});
        Child.SetWorldRotationAndScale(turn, {2, 0.5f, 1});
        wanted[3] = Vec4(4, 5, 6, 1);
        EXPECT_TRUE(isNear(Child.LocalToWorld(), wanted)) << (parent ? parent->GetObject().Name() : "the root");
    }
}

TEST_F(Transforms, AZeroScaleSpreadsNoNaN) {
    // Everything below is flattened to x = 0, so (5, 6, 7) reads back as (0, 6, 7). The matrix has
    // no inverse, yet converting a pose or a point into local space still has to give finite
    // numbers.
    Parent.SetLocalScale({0, 1, 1});
    Child.SetPosition({5, 6, 7});
    Scene().CreateObject("other").GetTransform().SetParent(&Child, true);
    EXPECT_EQ(Child.Position(), Vec3(0, 6, 7));
    EXPECT_TRUE(IsFinite(Child.Children().begin()->LocalScale()));
    EXPECT_TRUE(IsFinite(MultiplyPoint(Child.WorldToLocal(), {1, 1, 1})));
}

TEST_F(Transforms, TheChangedFlagFollowsRealChangesAbove) {
    // Cleared first, so that the flag tells only of what follows. Writing back the same position
    // must not raise it.
    Child.SetHasChanged(false);
    Parent.SetLocalPosition(Parent.LocalPosition());
    EXPECT_FALSE(Child.HasChanged());
    Parent.SetLocalPosition({1, 0, 0});
    EXPECT_TRUE(Child.HasChanged());
}

TEST_F(Transforms, CyclesAreRefusedAndSiblingsReorder) {
    EXPECT_THROW(Parent.SetParent(&Child), Error);
    EXPECT_THROW(Parent.SetParent(&Parent), Error);

    Transform& second = Scene().CreateObject("second", &Parent).GetTransform();
    Transform& third = Scene().CreateObject("third", &Parent).GetTransform();
    // The order child, second, third becomes third, child, second. The index 99 is then cut to the
    // last place, 2.
    third.SetSiblingIndex(0);
    Child.SetSiblingIndex(99);
    EXPECT_THAT(Parent.Children().Snapshot(), testing::ElementsAre(&third, &second, &Child));
    EXPECT_EQ(Child.SiblingIndex(), 2);
}

TEST_F(Transforms, SiblingIndicesFollowEveryMoveWithinAndBetweenParents) {
    Random& random = Device().Random();
    Transform& other = Scene().CreateObject("other").GetTransform();
    std::vector<Transform*> all{&Child};
    for (int i = 0; i < 30; ++i) all.push_back(&Scene().CreateObject("", &Parent).GetTransform());
    // The model keeps one vector per parent in sibling order, starting with 31 children on one
    // side and none on the other.
    std::array<std::vector<Transform*>, 2> expected{Parent.Children().Snapshot(), {}};
    std::array<Transform*, 2> parents{&Parent, &other};

    // Stops after the first bad round, as model and tree would go on differing.
    for (int round = 0; round < 500 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        Transform& moved = *all[random.Range(0, static_cast<int>(all.size()))];
        const int from = moved.Parent() == &Parent ? 0 : 1;
        std::erase(expected[from], &moved);
        if (random.Range(0, 4) == 0) {
            // A new parent takes the child in at the end of its list.
            moved.SetParent(parents[1 - from]);
            expected[1 - from].push_back(&moved);
        } else {
            // The moved transform has already left the model, so the index counts among the
            // others. It runs from -2 to size + 2: with 10 others, -2 ends up at 0 and 12 at 10.
            const int index = random.Range(-2, static_cast<int>(expected[from].size()) + 3);
            moved.SetSiblingIndex(index);
            const auto place = std::min<std::size_t>(std::max(index, 0), expected[from].size());
            expected[from].insert(expected[from].begin() + static_cast<std::ptrdiff_t>(place), &moved);
        }
        for (int side = 0; side < 2; ++side) {
            EXPECT_EQ(parents[side]->Children().Snapshot(), expected[side]);
            // Skipping at random lets several moves pile up between two readings of SiblingIndex.
            if (random.Range(0, 2) == 0) continue;
            for (std::size_t i = 0; i < expected[side].size(); ++i) EXPECT_EQ(expected[side][i]->SiblingIndex(), i);
        }
    }
}

}  // namespace
}  // namespace Engine

#include "tests/Support/SceneTest.h"

namespace Engine {
namespace {

class Transforms : public Testing::SceneTest {
protected:
    Transform& Parent = Scene().CreateObject("parent").GetTransform();
    Transform& Child = Scene().CreateObject("child", &Parent).GetTransform();
};

TEST_F(Transforms, ReparentingCanKeepTheWorldPose) {
    Parent.SetLocalPosition({1, 2, 3});
    Parent.SetLocalEulerAngles({0, 0, 90});
    Parent.SetLocalScale({2, 3, 4});
    Child.SetLocalPosition({1, 0, 0});
    const Mat4 before = Child.LocalToWorld();
    EXPECT_LT(glm::distance(Child.Position(), Vec3(1, 4, 3)), 1e-5f);

    for (Transform* parent : {static_cast<Transform*>(nullptr), &Parent}) {
        Child.SetParent(parent, true);
        for (int column = 0; column < 4; ++column) {
            EXPECT_LT(glm::distance(Child.LocalToWorld()[column], before[column]), 1e-5f);
        }
    }
}

TEST_F(Transforms, AZeroScaleSpreadsNoNaN) {
    Parent.SetLocalScale({0, 1, 1});
    Child.SetPosition({5, 6, 7});
    Scene().CreateObject("other").GetTransform().SetParent(&Child, true);
    EXPECT_EQ(Child.Position(), Vec3(0, 6, 7));
    EXPECT_TRUE(IsFinite(Child.Children().begin()->LocalScale()));
    EXPECT_TRUE(IsFinite(MultiplyPoint(Child.WorldToLocal(), {1, 1, 1})));
}

TEST_F(Transforms, TheChangedFlagFollowsRealChangesAbove) {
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
    std::array<std::vector<Transform*>, 2> expected{Parent.Children().Snapshot(), {}};
    std::array<Transform*, 2> parents{&Parent, &other};

    for (int round = 0; round < 500 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        Transform& moved = *all[random.Range(0, static_cast<int>(all.size()))];
        const int from = moved.Parent() == &Parent ? 0 : 1;
        std::erase(expected[from], &moved);
        if (random.Range(0, 4) == 0) {
            moved.SetParent(parents[1 - from]);
            expected[1 - from].push_back(&moved);
        } else {
            const int index = random.Range(-2, static_cast<int>(expected[from].size()) + 3);
            moved.SetSiblingIndex(index);
            const auto place = std::min<std::size_t>(std::max(index, 0), expected[from].size());
            expected[from].insert(expected[from].begin() + static_cast<std::ptrdiff_t>(place), &moved);
        }
        for (int side = 0; side < 2; ++side) {
            EXPECT_EQ(parents[side]->Children().Snapshot(), expected[side]);
            if (random.Range(0, 2) == 0) continue;
            for (std::size_t i = 0; i < expected[side].size(); ++i) EXPECT_EQ(expected[side][i]->SiblingIndex(), i);
        }
    }
}

}  // namespace
}  // namespace Engine

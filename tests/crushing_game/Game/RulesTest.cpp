/*
 * Runs small levels of the crushing game and checks its rules for balls, crushes, targets, score,
 * camera and sound. A test writes its cells as text, and Start() turns them into a template, loads
 * a level that uses it and hands that to mRun. Taps and direct calls on mGame then drive the play,
 * while mRun collects what the game reports. Several checks stand just before and just after a
 * step, because some reports follow a change one frame later. Cell places count half units, so
 * GridY 3 is a height of 1.5.
 */
#include "crushing_game/Game/TavCrusher.h"
#include "crushing_game/Game/TavHolderItem.h"
#include "crushing_game/Game/TavTargetItem.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Rendering/Camera.h"
#include "tests/Support/SceneTest.h"
#include "tests/crushing_game/LevelRun.h"

namespace Tav {
namespace {

using namespace Engine;
using Outcomes = Testing::LevelRun::Outcomes;
using TargetActions = TavTargetItem::Actions;

constexpr const char* TargetOnABlock = R"(
  - { from: Goal, ProtoGridMesh: { GridWidth: 6 } }
  - { from: Block, name: Base, ProtoGridMesh: { GridY: 1, GridWidth: 2 } }
  - { from: Target, ProtoGridMesh: { GridY: 3 } }
)";

class Rules : public Testing::SceneTest {
protected:
    Rules() : SceneTest("crushing_game") {}

    // The cells are appended to "children:", so the text has to begin with a line break and
    // indented list entries. The file is added before the level is loaded, since the level names
    // it as its source.
    TavLevel& Start(const std::string& cells) {
        Scene().Assets().AddFile("Cells.yaml", "children:" + cells);
        LoadText("children: [{ from: Views/Middle, name: Level, TavLevel: { Sources: [template:Cells] } }]");
        auto& level = ComponentAt<TavLevel>("Level");
        mRun.Start(level);
        return level;
    }

    template <class T>
    std::vector<T*> All() {
        // Inactive objects are included, so items that are switched off are found as well.
        return mGame.ItemsT->GetObject().GetComponentsInTree<T>(Search::IncludeInactive);
    }

    // The numbers of targets in all, still valid and ready are packed into one vector, so that one
    // comparison checks the three together.
    Vec3 Counts() const { return {mRun.Reported().All, mRun.Reported().Valid, mRun.Reported().Ready}; }

    // The order of these members matters: mGame is taken from mRun when it is initialised.
    Testing::LevelRun mRun{*this};
    TavGame& mGame = mRun.Game();
    Transform& mCamera = Camera::Main()->GetTransform();
};

TEST_F(Rules, TheLevelOrderIsReadFromNamesAndAMissingOneIsAnError) {
    LoadText(R"(children:
  - { name: Good, TavGame: { LevelsT: ., LevelNames: " B ,,\r\n A " }, children: [{ name: A, TavLevel: }, { name: B, TavLevel: }] }
  - { name: Bad, TavGame: { LevelNames: a } })");
    Step();
    const TavGame& game = ComponentAt<TavGame>("Good");
    // Spaces, line breaks and empty entries around the commas are dropped, which leaves B and A.
    // Levels are numbered from 1 in that order, and a number outside it gives null.
    EXPECT_EQ(game.GetLevel(1), &ComponentAt<TavLevel>("Good/B"));
    EXPECT_EQ(game.GetLevel(2), &ComponentAt<TavLevel>("Good/A"));
    EXPECT_FALSE(game.GetLevel(0) || game.GetLevel(3));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::EndsWith("Can't find this level:a")));
}

TEST_F(Rules, ATapThrowsABallAlongAnArcThatShattersItsBlockAndAllOfItClearsAway) {
    Start(TargetOnABlock);
    const Handle<TavCrushItem> block = mRun.FindBlock("Base");
    const Handle<TavItemCrushed> copy = block->Crushed;
    EXPECT_FALSE(copy->GetObject().IsActive());
    ASSERT_TRUE(mRun.Tap(*block));
    Step();
    const Handle<TavCrusher> ball = All<TavCrusher>().front();
    EXPECT_EQ(mRun.Reported().Balls, 2);

    RunFor(0.5f);
    // Half a second is half of the flight, where the arc stands 0.5 above the middle of the
    // straight line.
    EXPECT_LT(
        glm::distance(ball->GetTransform().Position(), (ball->StartPos + ball->TargetPos) / 2.0f + Vec3(0, 0.5f, 0)),
        1e-3f);
    ASSERT_TRUE(RunUntil([&] { return mRun.Reported().Arrivals == 1; }, 0.55f));
    EXPECT_FALSE(block);
    EXPECT_TRUE(mGame.SoundCrush->IsPlaying());
    EXPECT_LT(glm::distance(copy->GetTransform().Position(), Vec3(0, 0.5f, 0)), 0.02f);
    float towardsPlayer = 0;
    // The camera looks from negative z, so motion towards the player counts as positive once the
    // sign is turned.
    for (const TavItemCrushedPiece* piece : copy->Pieces) towardsPlayer -= piece->Body->Velocity().z;
    EXPECT_GT(towardsPlayer, 0);

    RunFor(8);
    EXPECT_EQ(mRun.Reported().Score, 14 + 100 + 1000);
    EXPECT_FALSE(ball || copy);
}

TEST_F(Rules, TapsAreIgnoredAtTheScreensEndsAndWithoutControl) {
    Start("\n  - { from: Block, ProtoGridMesh: { GridWidth: 40, GridHeight: 60, PhysicsMass: 0 } }");
    // On a screen 960 high these taps fall at about 29 and 874 and are ignored, while those at 48
    // and 854 further down are taken. The block is large enough to lie under each of them.
    for (const float share : {0.03f, 0.91f}) Tap({270, 960 * share});
    mGame.SetIsControlEnabled(false);
    Tap({270, 480});
    EXPECT_EQ(mRun.Reported().Balls, 3);

    mGame.SetIsControlEnabled(true);
    for (const float share : {0.05f, 0.89f}) Tap({270, 960 * share});
    EXPECT_EQ(mRun.Reported().Balls, 1);
    RunFor(1.1f);
    EXPECT_EQ(mRun.Reported().Arrivals, 2) << "the second ball arrives although its block is gone";
}

TEST_F(Rules, TheStockRefillsUntilTwiceItsSizeInBallsExists) {
    Start(TargetOnABlock);
    const auto fireAll = [this] {
        // Only three of the five shots find a ball in the stock. The others must do nothing, or
        // the count of six balls below would not come out.
        for (int shot = 0; shot < 5; ++shot) mGame.ItemFireCrusher({0, 9, 0}, {});
    };
    fireAll();
    RunFor(0.45f);
    EXPECT_EQ(mRun.Reported().Balls, 0);
    RunFor(1.1f);
    EXPECT_EQ(mRun.Reported().Balls, 3);

    fireAll();
    RunFor(2.3f);
    // Six balls exist, which is twice the stock of three, so the refill stands still. It goes on
    // only when balls of the first volley have gone.
    EXPECT_EQ(mRun.Reported().Balls, 0);
    EXPECT_EQ(All<TavCrusher>().size(), 6u);
    RunFor(0.8f);
    EXPECT_EQ(mRun.Reported().Balls, 1);
}

TEST_F(Rules, FastCrushesCompoundAndTheScoreSaturates) {
    const TavDefinition rules;
    TavScore score;
    // Each pair is the pause before a crush and the points it must bring. The pauses of 5 and 9
    // both give 14, so a long wait wipes out what quick crushes have built up.
    const std::pair<float, int> crushes[] = {{5, 14}, {0.5f, 18}, {1, 11}, {9, 14}};
    for (const auto& [pause, points] : crushes) {
        const int before = score.Value();
        score.Tick(pause);
        score.AddCrush(rules, 2);
        EXPECT_EQ(score.Value() - before, points) << pause;
    }

    // No time passes between these crushes, so the points keep compounding up to the largest int.
    // The target added afterwards must leave the score there instead of overflowing.
    for (int crush = 0; crush < 500; ++crush) score.AddCrush(rules, 2);
    score.AddTarget(rules);
    EXPECT_EQ(score.Value(), std::numeric_limits<int>::max());
}

TEST_F(Rules, TargetsAreCollectedLostOrRemovedEachInItsOwnTime) {
    // The first target stands on the goal, the second on a holder, and the third falls from a
    // height onto the danger.
    Start(R"(
  - { from: Goal, ProtoGridMesh: { GridWidth: 2 } }
  - { from: Target, ProtoGridMesh: { GridY: 1 } }
  - { from: Holder, ProtoGridMesh: { GridX: 16, GridY: -1 } }
  - { from: Target, ProtoGridMesh: { GridX: 16, GridY: 1 } }
  - { from: Danger, ProtoGridMesh: { GridX: -6, GridY: -1 } }
  - { from: Target, ProtoGridMesh: { GridX: -6, GridY: 6 } }
)");
    Device().SetScreenSize({1920, 1080});
    const Handle<TavTargetItem> collected = All<TavTargetItem>()[0];
    ASSERT_TRUE(RunUntil([&] { return collected->Action == TargetActions::Collecting; }, 0.7f));
    EXPECT_GE(mRun.Time(), 0.5f);
    EXPECT_EQ(Counts(), Vec3(3, 3, 0));
    // The target is already collecting, but the ready count follows one step later. The same holds
    // below, where a lost target first leaves the valid count and then the total.
    Step();
    EXPECT_EQ(Counts(), Vec3(3, 3, 1));
    EXPECT_FALSE(collected->Body());

    ASSERT_TRUE(RunUntil([&] { return mRun.Reported().Valid == 2; }, 0.4f));
    EXPECT_EQ(Counts(), Vec3(3, 2, 1));
    Step();
    EXPECT_EQ(Counts(), Vec3(2, 2, 1));

    mRun.RunFor(1);
    EXPECT_EQ(mRun.Outcome(), Outcomes::Ready);
    // Only the collected target brings its 100 points; the lost one and the one on the holder add
    // nothing.
    EXPECT_EQ(mRun.Reported().Score, 100);
}

TEST_F(Rules, OnlyMostlySidewaysMotionIsBraked) {
    Start("\n  - { from: Target }");
    Body2D& body = *All<TavTargetItem>()[0]->Body();
    // With a rise of 1 the sideways speed of 2 drops to 1.7 within 0.1 seconds. With a rise of 9
    // the motion is mostly upright and the speed stays at 2.
    for (const auto& [rise, expected] : {std::pair(1.0f, 1.7f), std::pair(9.0f, 2.0f)}) {
        body.SetVelocity({2, rise});
        Scene().Step(0.1f);
        EXPECT_NEAR(body.Velocity().x, expected, 1e-4f);
    }
}

TEST_F(Rules, TheOtherModeWaitsForTheFirstCrushIgnoresDangerAndLosesByHeight) {
    // The mode is static, not a member of one game, and is chosen before the level starts.
    TavGame::SetIsDoverIrar2(false);
    Start(R"(
  - { from: Block, name: Lone, ProtoGridMesh: { GridX: 4 } }
  - { from: Danger, ProtoGridMesh: { IsTriggerCollider: true } }
  - { from: Target }
)");
    const TavTargetItem& target = *All<TavTargetItem>()[0];
    RunFor(1);
    // After a second the target has hardly sunk, so it is being held until something is crushed.
    EXPECT_GT(target.Height(), -0.2f);

    mGame.ItemCrushIt(mRun.FindBlock("Lone"), {});
    mRun.RunFor(2);
    EXPECT_EQ(target.Action, TargetActions::Invalid);
    // The target has passed through the danger at its starting place unharmed and is lost only
    // about 5 below.
    EXPECT_NEAR(target.Height(), -5, 0.3f);
}

TEST_F(Rules, TheCameraFliesInThenSinksWithTheHighestTargetButNeverRises) {
    TavLevel& level = Start(TargetOnABlock);
    const Vec3 playPose = mCamera.Position();
    EXPECT_NEAR(playPose.y, 1.5f + level.CameraPos.y, 1e-3f);
    mGame.SetCameraToBeginAnimation();
    mGame.PlayBeginAnimation();
    // Without CameraBeginIsSet there is no flight to play, so the call has to end at once.
    EXPECT_FALSE(mGame.IsPlayingBeginAnimation());

    level.CameraBeginIsSet = true;
    level.CameraBeginPos = playPose + Vec3(0, 10, 0);
    mGame.SetCameraToBeginAnimation();
    RunFor(1);
    EXPECT_EQ(mCamera.Position(), level.CameraBeginPos);
    mGame.PlayBeginAnimation();
    RunFor(0.25f);
    // The flight eases along a cosine: after a quarter of its one second, (1 + cos 45°) / 2 =
    // 0.8536 of the 10 units are still left.
    EXPECT_NEAR(mCamera.Position().y - playPose.y, 8.536f, 0.01f);
    ASSERT_TRUE(RunUntil([&] { return !mGame.IsPlayingBeginAnimation(); }, 0.8f));
    mGame.FinishBeginAnimation();

    mGame.ItemDelete(mRun.FindBlock("Base"));
    RunFor(12);
    // Without its block the target drops by 1, and the camera sinks by as much.
    EXPECT_NEAR(mCamera.Position().y, playPose.y - 1, 0.02f);
    // The camera is put below the height that fits the target, and the next step must not lift it.
    mCamera.SetPosition({0, -3, -20});
    Step();
    EXPECT_EQ(mCamera.Position().y, -3);
}

TEST_F(Rules, AResetRebuildsTheLevelAndADeletionLeavesNothing) {
    Start(TargetOnABlock);
    mGame.ItemCrushIt(mGame.ItemGetFirstCrush(), {});
    EXPECT_EQ(mGame.ItemNew<TavHolderItem>()->GetObject().Name(), "itemTav.TavHolderItem");
    mGame.ResetLevel();
    Step();
    EXPECT_EQ(mRun.Reported().Score, 0);
    // Three cells in the text make three items. The crushed block is back, and the holder added by
    // hand is gone.
    EXPECT_EQ(mGame.Items().size(), 3u);

    mGame.DeleteLevel();
    Step();
    EXPECT_TRUE(mGame.ItemsT->Children().empty());
}

TEST_F(Rules, HitSoundsTakeTurnsAndWaitForTheFirstBall) {
    Start(
        "\n  - { from: Goal }\n  - { from: Block, ProtoGridMesh: { GridY: 2 } }\n  - { from: Target, ProtoGridMesh: { "
        "GridY: 20 } }");
    const auto& sounds = mGame.SoundsCrushedPieceHit;
    // The block drops onto the goal in this time, yet stays silent. The target starts much higher,
    // so its landing comes after the sounds are switched on.
    EXPECT_FALSE(RunUntil([&] { return sounds[0]->IsPlaying(); }, 0.8f));
    mGame.SetItemsSounds(true);
    EXPECT_TRUE(RunUntil([&] { return sounds[0]->IsPlaying(); }, 1));

    // Loading the sounds starts the turns afresh at the first one, although one has already
    // played, and the modulo follows them round the list.
    mGame.LoadSounds();
    for (std::size_t turn = 0; turn < 6; ++turn)
        EXPECT_EQ(mGame.GetNextSoundCrushedPieceHit(), sounds[turn % sounds.size()]);
}

TEST_F(Rules, ABeginAnimationThatLooksAwayLosesNoTarget) {
    TavLevel& level = Start(TargetOnABlock);
    level.CameraBeginIsSet = true;
    // From x = 40 the target is out of sight for much of the flight, which must not count as
    // falling out of view.
    level.CameraBeginPos = {40, 5, -20};
    level.CameraBeginPlayTime = 4;
    mGame.SetCameraToBeginAnimation();
    mGame.PlayBeginAnimation();
    RunFor(4);
    EXPECT_EQ(Counts(), Vec3(1, 1, 0));
}

TEST_F(Rules, TheViewThatJudgesTargetsIsEquallyWideInEveryWindow) {
    Start(TargetOnABlock);
    // This is the horizontal share of the view at which a fixed point appears. It can stay the
    // same only if the view keeps its width, even in windows one pixel wide or two pixels high.
    const auto share = [] { return Camera::Main()->WorldToViewportPoint({3, 3, 0}).x; };
    const float usual = share();
    for (const Vec2i& size : {Vec2i{1, 1}, {1, 2000}, {2000, 2}, {7, 7}, {1920, 1080}}) {
        Device().SetScreenSize(size);
        Step();
        EXPECT_NEAR(share(), usual, 0.002f) << size.x << " by " << size.y;
    }
}

}  // namespace
}  // namespace Tav

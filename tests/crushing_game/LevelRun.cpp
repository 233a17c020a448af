/*
 * Plays levels in the World alone: the recorder is the game's handler and keeps the counts it
 * reports, and Step turns them into an outcome after each frame. Start sets the origin of Time and
 * clears the last outcome, so each new attempt has to go through it.
 */
#include "tests/crushing_game/LevelRun.h"

#include "crushing_game/Components.h"
#include "engine/Physics/Physics3D.h"
#include "engine/Rendering/Camera.h"

namespace Testing {

using namespace Engine;

LevelRun::LevelRun(Stage& stage) : mStage(stage) {
    Tav::RegisterComponents(stage.Scene().Components());
    stage.LoadText("{ layers: [Cells, Taps], children: [{ from: World }] }");
    mGame = stage.ComponentAt<Tav::TavGame>("World/Game").LoadIt<Tav::TavGame>();
    mRecorder = &stage.Create<GameRecorder>();
    mGame->SetHandler(mRecorder.Get());
    stage.Scene().Step(0);
}

void LevelRun::Start(Tav::TavLevel& level) {
    mGame->LoadLevel(&level);
    mGame->SetIsControlEnabled(true);
    mStartTime = mStage.Scene().Time().Elapsed;
    mOutcome = Outcomes::Undecided;
}

float LevelRun::Time() const {
    return static_cast<float>(mStage.Scene().Time().Elapsed - mStartTime);
}

void LevelRun::Step() {
    mStage.Step();
    if (mOutcome != Outcomes::Undecided) return;

    const GameRecorder& counts = *mRecorder;
    // This comes first because with no valid target Ready equals Valid too, and 0 of 0 would pass
    // for a win. Of 3 targets, 2 valid and 2 ready give Ready, 3 and 3 give Perfect, and 2 valid
    // with 1 ready stay undecided.
    if (counts.Valid == 0) {
        mOutcome = Outcomes::Failed;
    } else if (counts.Ready == counts.Valid) {
        mOutcome = counts.Ready >= counts.All ? Outcomes::Perfect : Outcomes::Ready;
    }
    if (mOutcome != Outcomes::Undecided) mGame->SetIsControlEnabled(false);
}

// Half a frame of slack ends the run at the frame nearest to the given time: with frames of 0.1 s,
// 0.34 stops at 0.3 and 0.36 at 0.4.
void LevelRun::RunTo(float time) {
    while (mOutcome == Outcomes::Undecided && Time() + mStage.FrameSeconds / 2 < time) Step();
}

std::vector<Tav::TavCrushItem*> LevelRun::Blocks() const {
    std::vector<Tav::TavCrushItem*> blocks;
    for (Tav::TavItem* item : mGame->Items()) {
        if (auto* block = dynamic_cast<Tav::TavCrushItem*>(item)) blocks.push_back(block);
    }
    return blocks;
}

Tav::TavCrushItem* LevelRun::FindBlock(const Tav::TavGame& game, std::string_view name) {
    for (Tav::TavItem* item : game.Items()) {
        auto* block = dynamic_cast<Tav::TavCrushItem*>(item);
        if (block && block->GetObject().Name() == name) return block;
    }
    return nullptr;
}

std::optional<Vec2> LevelRun::TapPoint(const Tav::TavCrushItem& block) {
    constexpr float CloudTop = -3.5f;
    // Position and size as shares of the view: 0.02 to 0.98 across and 0.06 to 0.88 up.
    constexpr Rect Reach{0.02f, 0.06f, 0.96f, 0.82f};

    const Camera& camera = *Camera::Main();
    // The middle of the side towards smaller z; a SizeZ of 2 at a Scale of 0.5 moves the point by
    // 0.5.
    const Vec3 face = block.GetTransform().Position() - Vec3(0, 0, block.Mesh->SizeZ * block.Mesh->Scale / 2);
    if (face.y < CloudTop || !Reach.Contains(Vec2(camera.WorldToViewportPoint(face)))) return std::nullopt;

    const Vec2 pixel(camera.WorldToScreenPoint(face));
    const LayerMask taps = LayerMask::Of(block.GetScene().Layers().Get("Taps"));
    const std::optional<RayHit> hit =
        block.GetScene().System<Physics3D>().Raycast(camera.ScreenPointToRay(pixel), taps);
    return hit && hit->Collider == block.Mesh->InteractionCollider ? std::optional(pixel) : std::nullopt;
}

bool LevelRun::Tap(const Tav::TavCrushItem& block) {
    const std::optional<Vec2> pixel = TapPoint(block);
    if (!pixel || mGame->GetStockedCrusherBalls() == 0) return false;
    mStage.Device().Input().Tap(*pixel);
    return true;
}

}  // namespace Testing

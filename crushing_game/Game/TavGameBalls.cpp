/*
 * Turns taps into thrown balls and keeps the stock of balls filled. A tap becomes a ray into the
 * 3D scene, and the point it hits becomes the target of the first stocked ball. Each ball goes one
 * way, from Stocked through Flying to Crushed, with its ActionTimer restarted at both steps, and
 * then leaves the list for good. MoveBalls drives that path, and LandBall hands the block under
 * the tap to ItemCrushIt. The list of balls is shared by the throw, the refill and the movement,
 * so its length also limits the refill.
 */
#include <algorithm>

#include "crushing_game/Game/TavCrushItem.h"
#include "crushing_game/Game/TavCrusher.h"
#include "crushing_game/Game/TavGame.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Device/Device.h"
#include "engine/Physics/Physics3D.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"

namespace Tav {

namespace {

using namespace Engine;
namespace Toolkit = Corvand::Common::Toolkit;
using BallActions = TavCrusher::Actions;

constexpr float SpentBallSeconds = 3;

bool IsStocked(const TavCrusher* ball) {
    return ball && ball->Action == BallActions::Stocked;
}

// LandBall switches the collider off, which by itself ends the rolling here, so a landed ball goes
// once 3 seconds have passed since the landing.
bool IsSpent(const TavCrusher& ball) {
    const bool isRolling = ball.Body && ball.Collider && ball.Collider->IsEnabled() && !ball.Body->IsSleeping();
    return !isRolling && ball.ActionTimer >= SpentBallSeconds;
}

}  // namespace

void TavGame::ProcessControl(float seconds) {
    if (!mIsControlEnabled || !mLevel) return;

    const Input& input = Device::Current().Input();
    // Below a deep notch the buttons reach over the level, and a press on one must not also hit the block behind it.
    const bool isPressed = input.Button(0).WentDown && !input.IsPressTaken();
    if (isPressed && !ProcessPress(input.PointerPosition())) return;
    // Not reached in a frame whose press was refused, nor while control is disabled, so the
    // score's clock stands still then.
    mScore.Tick(seconds);
}

bool TavGame::ProcessPress(const Vec2& pointer) {
    const auto screenHeight = static_cast<float>(Device::Current().ScreenHeight());
    // On a screen 2000 high, presses from 80 to 1800 count.
    if (pointer.y > HighestTap * screenHeight || pointer.y < LowestTap * screenHeight) return false;

    const Camera* camera = Camera::Main();
    if (!camera) return true;
    const LayerMask layer = LayerMask::Of(GetScene().Layers().Get(Rules().InteractionLayer));
    const std::optional<RayHit> hit = GetScene().System<Physics3D>().Raycast(camera->ScreenPointToRay(pointer), layer);
    if (!hit) return true;

    auto* block = Toolkit::GetAnyParent<TavCrushItem>(hit->Collider);
    // A tap on a block that is already crushed costs no ball. A hit on something that is no block
    // still throws one, with an empty target list.
    if (block && block->IsCrushed()) return false;

    std::vector<Handle<TavItem>> targets;
    if (block) targets.emplace_back(block);
    ItemFireCrusher(hit->Point, std::move(targets));
    return true;
}

void TavGame::ItemFireCrusher(const Vec3& targetPos, std::vector<Handle<TavItem>> targetItems) {
    const auto stocked = std::ranges::find_if(crushers, IsStocked);
    if (!mLevel || stocked == crushers.end()) return;

    TavCrusher& ball = **stocked;
    ball.Action = BallActions::Flying;
    ball.ActionTimer = 0;
    // StartPos is an offset from the camera until here and a world position afterwards. It may be
    // added only once, which holds because a thrown ball never returns to the stock.
    if (const Camera* camera = Camera::Main()) ball.StartPos += camera->GetTransform().Position();
    ball.TargetPos = targetPos;
    ball.TargetItems = std::move(targetItems);

    RefreshCrusherBalls();
    ItemProcessAll(0);
}

int TavGame::GetStockedCrusherBalls() const {
    return static_cast<int>(std::ranges::count_if(crushers, IsStocked));
}

void TavGame::RefreshCrusherBalls() {
    if (mHandler) mHandler->OnCrusherBallsIsRefreshing(GetStockedCrusherBalls());
}

void TavGame::RefillStock(float seconds) {
    const TavDefinition& rules = Rules();
    for (;;) {
        // Balls in the air and spent ones count too, which limits how fast the player can throw for long.
        if (std::ssize(crushers) / 2 >= rules.CrusherStockNumber ||
            GetStockedCrusherBalls() >= rules.CrusherStockNumber) {
            crusherStockTimer = 0;
            break;
        }
        crusherStockTimer += seconds;
        if (crusherStockTimer < rules.CrusherRefillTime) break;

        crusherStockTimer -= rules.CrusherRefillTime;
        TavCrusher* ball = Toolkit::InstantiateAndLoad(rules.CrusherSource.Get(), ItemsT);
        // A new ball stays hidden until MoveBalls finds it in another state than Stocked.
        ball->GetObject().SetActive(false);
        ball->Action = BallActions::Stocked;
        crushers.emplace_back(ball);
    }
    RefreshCrusherBalls();
}

void TavGame::MoveBalls(float seconds) {
    // Runs backwards so that erasing a ball does not shift those still to come. The upper bound is
    // checked again in each round because landing a ball calls out to the handler, and the list
    // may be shorter afterwards.
    for (auto index = std::ssize(crushers) - 1; index >= 0 && index < std::ssize(crushers); --index) {
        TavCrusher& ball = *crushers[index];
        ball.ActionTimer += seconds;
        ball.GetObject().SetActive(ball.Action != BallActions::Stocked);

        if (ball.Action == BallActions::Flying) {
            FlyBall(ball);
        } else if (ball.Action == BallActions::Crushed && IsSpent(ball)) {
            crushers.erase(crushers.begin() + index);
            Toolkit::Destroy(ball);
            RefreshCrusherBalls();
        }
    }
}

void TavGame::FlyBall(TavCrusher& ball) {
    const bool hasArrived = ball.ActionTimer >= ball.FlyingTime;
    // Arrival is tested first, so a flying time of 0 lands at once and never divides. With a
    // flying time of 0.5, a timer of 0.2 puts the ball at 0.4 of its arc.
    ball.GetTransform().SetPosition(ball.ArcPoint(hasArrived ? 1 : Clamp01(ball.ActionTimer / ball.FlyingTime)));
    if (hasArrived) LandBall(ball);
}

void TavGame::LandBall(TavCrusher& ball) {
    constexpr float Recoil = 3;  // Units a second at which the pieces fly back towards the player.

    // The direction of the last tenth of the arc; the ball already stands at its end. A ball
    // heading along (0, 0, 1) throws the pieces with (0, 1, -3).
    const Vec3 heading = Normalized(ball.GetTransform().Position() - ball.ArcPoint(0.9f));
    // Stops at the first empty handle. The target is taken off the list before it is crushed,
    // because crushing deletes it.
    while (!ball.TargetItems.empty() && ball.TargetItems.back()) {
        auto* block = ComponentCast<TavCrushItem>(ball.TargetItems.back().Get());
        ball.TargetItems.pop_back();
        ItemCrushIt(block, {-Recoil * heading.x, 1, -Recoil * heading.z});
    }
    if (SoundCrush) SoundCrush->Play();
    SetItemsSounds(true);

    ball.Action = BallActions::Crushed;
    ball.ActionTimer = 0;
    if (ball.Collider) ball.Collider->SetEnabled(false);
    if (ball.Body && ball.FlyingTime > 0) {
        // The ball goes on at its average speed along the straight line: 6 units in 0.5 seconds
        // give 12 units a second.
        ball.Body->SetVelocity(heading * glm::distance(ball.StartPos, ball.TargetPos) / ball.FlyingTime);
    }
    if (mHandler) mHandler->OnCrushDestroyed();
}

}  // namespace Tav

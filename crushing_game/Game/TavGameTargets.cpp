/*
 * Judges the targets in each pass: which are collected, which are lost, and which touch a danger.
 * ListZones gathers the goal and danger colliders first, since ProcessTarget tests against those
 * lists. Each target is braked, checked for danger and then moved on by AdvanceTarget, which waits
 * for a target to rest long enough before deciding. The totals go to the score and the handler
 * once all targets have been seen.
 */
#include <algorithm>

#include "crushing_game/Game/TavCrushItem.h"
#include "crushing_game/Game/TavGame.h"
#include "crushing_game/Game/TavTargetItem.h"
#include "crushing_game/Game/TavTargetTriggerItem.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/MeshRenderer.h"

namespace Tav {

namespace {

using namespace Engine;
using Actions = TavTargetItem::Actions;

constexpr std::string_view DangerPrefix = "Danger";
constexpr float RestingSpeed = 0.1f;  // Units a second.
constexpr float SecondsToCollect = 0.5f;
constexpr float SecondsToLose = 1;

// Only clears the present speed, so it has to be repeated in each pass for as long as the hold
// should last.
void HoldStill(Body2D* body) {
    if (!body) return;
    body->SetVelocity({});
    body->SetAngularVelocity(0);
}

bool TouchesAny(const TavItem& item, const std::vector<Collider2D*>& others) {
    Collider2D* own = item.Collider();
    return own && std::ranges::any_of(others, [own](Collider2D* other) { return own->IsTouching(*other); });
}

// Only the left and right edges count; a target above or below the view is not beside it. The
// position is a single point, so part of the mesh may still be visible.
bool IsBesideView(const TavItem& item) {
    const Camera* camera = Camera::Main();
    if (!camera || !item.Mesh || !item.Mesh->Renderer) return false;

    const float x = camera->WorldToViewportPoint(item.GetTransform().Position()).x;
    return x < 0 || x > 1;
}

}  // namespace

void TavGame::ListZones() {
    mGoalZones.clear();
    mDangers.clear();
    for (TavItem* item : items) {
        Collider2D* collider = item->Collider();
        if (!collider) continue;
        if (ComponentCast<TavTargetTriggerItem>(item)) mGoalZones.push_back(collider);
        // A danger is known by the start of its object's name alone, in exactly this spelling, so
        // renaming an object can change the rules of a level.
        if (item->GetObject().Name().starts_with(DangerPrefix)) mDangers.push_back(collider);
    }
}

void TavGame::ProcessItems(float seconds) {
    TargetCounts counts;
    mEndangeredTargets.clear();
    for (TavItem* item : items) {
        if (auto* target = ComponentCast<TavTargetItem>(item)) {
            ProcessTarget(*target, seconds, counts);
        } else if (isPhysicsSleepingTillTheFirstCrush && ComponentCast<TavCrushItem>(item)) {
            HoldStill(item->Body());
        }
    }

    // Deleted only now, because the loop above is still walking over the items.
    for (TavTargetItem* target : mEndangeredTargets) ItemDelete(target);
    IncreaseScoreForTargetStats(counts.All, counts.Valid, counts.Ready);
    if (mHandler) mHandler->OnTargetIsRefreshing(counts.All, counts.Valid, counts.Ready);
}

void TavGame::ProcessTarget(TavTargetItem& target, float seconds, TargetCounts& counts) {
    // Counted before the danger check, so a target about to be deleted is still in this pass's
    // total. Of five targets with one in danger, one invalid and one collected, All is 5, Valid 3
    // and Ready 1.
    ++counts.All;
    Body2D* body = target.Body();
    if (body) BrakeTarget(*body, seconds);

    if (IsDoverIrar2() && TouchesAny(target, mDangers)) {
        mEndangeredTargets.push_back(&target);
        return;
    }

    // A moving target is not judged at all, and one without a body counts as standing wherever it is.
    const bool isResting = !body || glm::length(body->Velocity()) < RestingSpeed;
    const bool isStanding = !body || (isResting && TouchesAny(target, mGoalZones));
    target.ActionTimer += seconds;
    // The begin animation may look anywhere, and the player can do nothing about it.
    AdvanceTarget(target, isStanding, isResting && !isBeginAnimationLocked && IsBesideView(target));

    // Collected targets count as valid too. Counting after the step above lets a change show in
    // the same pass.
    counts.Valid += target.Action != Actions::Invalid;
    counts.Ready += target.Action == Actions::Collected;
}

void TavGame::BrakeTarget(Body2D& body, float seconds) const {
    if (isPhysicsSleepingTillTheFirstCrush) return HoldStill(&body);

    Vec2 velocity = body.Velocity();
    // Only a mostly sideways movement is slowed, so falling targets keep their course. At (4, -1)
    // with a ratio of 2, a frame of 0.1 seconds leaves 3.2 sideways.
    if (std::abs(velocity.x) <= std::abs(velocity.y)) return;
    velocity.x *= 1 - Clamp01(Rules().TargetSlowDownTimeRatio * seconds);
    body.SetVelocity(velocity);
}

void TavGame::AdvanceTarget(TavTargetItem& target, bool isStanding, bool isOutside) {
    switch (target.Action) {
        case Actions::InGame:
            if (isStanding) return target.Enter(Actions::StandingInATrigger);
            if (isOutside) target.Enter(Actions::StandingOutside);
            if (!IsDoverIrar2() && target.Height() < Rules().TargetInvalidYLimit) target.Enter(Actions::Invalid);
            return;

        case Actions::StandingInATrigger:
            // Starting to move or leaving the zone sends the target back to InGame, so the half
            // second has to be spent at rest in one stretch.
            if (!isStanding) return target.Enter(Actions::InGame);
            if (target.ActionTimer >= SecondsToCollect) target.Enter(Actions::Collecting);
            return;

        case Actions::StandingOutside:
            if (!isOutside) return target.Enter(Actions::InGame);
            if (target.ActionTimer >= SecondsToLose) target.Enter(Actions::Invalid);
            return;

        // Reached one pass after the waiting time is over. The step to Collected follows at once
        // and nothing leads out of it, so a target scores only once.
        case Actions::Collecting:
            if (target.Mesh) target.Mesh->DestroyBody();
            IncreaseScoreForTarget(&target);
            target.Action = Actions::Collected;
            return;

        case Actions::Collected:
        case Actions::Invalid: return;
    }
}

}  // namespace Tav

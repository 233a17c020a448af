/*
 * Places the main camera, lets it sink with the highest target, and plays the level's begin
 * animation. The animation is locked at the begin pose by SetCameraToBeginAnimation, started by
 * PlayBeginAnimation and released by FinishBeginAnimation, in that order. While the lock is on,
 * FollowTargets leaves the camera alone, so the two never compete for it. Without a main camera,
 * the functions that move it do nothing.
 */
#include "crushing_game/Game/TavGame.h"
#include "crushing_game/Game/TavTargetItem.h"
#include "engine/Rendering/Camera.h"
#include "framework/Common/Toolkit/Maths.h"

namespace Tav {

namespace {

using namespace Engine;

constexpr float FollowRate = 0.5f;  // The share of the remaining height that the camera sinks in a second.

Transform* CameraPose() {
    const Camera* camera = Camera::Main();
    return camera ? &camera->GetTransform() : nullptr;
}

}  // namespace

void TavGame::ResetCamera() {
    isBeginAnimationLocked = isBeginAnimationPlaying = false;
    if (Transform* camera = CameraPose()) {
        camera->SetLocalPosition(CameraDefaultPosition);
        camera->SetLocalEulerAngles(CameraDefaultRotation);
    }
}

Vec3 TavGame::ItemGetCameraTarget() const {
    // Starting from 0 means that targets below that height never pull the camera lower. With the
    // highest target at 4, a level camera at 0.75 and a default of 1, the wanted height is 5.75.
    float highest = 0;
    for (TavItem* item : items) {
        if (ComponentCast<TavTargetItem>(item)) highest = std::max(highest, item->Height());
    }

    const Transform* camera = CameraPose();
    const Vec3 pose = mLevel ? mLevel->CameraPos : Vec3(camera ? camera->Position().x : 0, 0.75f, -10);
    return {pose.x + CameraDefaultPosition.x, highest + pose.y + CameraDefaultPosition.y, pose.z};
}

void TavGame::FollowTargets(float seconds) {
    Transform* camera = CameraPose();
    if (!camera || isBeginAnimationLocked) return;

    Vec3 position = camera->Position();
    const float wanted = ItemGetCameraTarget().y;
    // The camera only sinks and never rises again. From 10 towards 6, a frame of 0.1 seconds
    // covers 0.05 of the way, to 9.8.
    if (position.y <= wanted) return;
    position.y = Lerp(position.y, wanted, Clamp01(FollowRate * seconds));
    camera->SetPosition(position);
}

void TavGame::SetCameraToBeginAnimation() {
    const Transform* camera = CameraPose();
    if (!camera || !mLevel || isBeginAnimationPlaying) return;
    // Without the lock PlayBeginAnimation does nothing, so this check also keeps a play time of
    // zero out of the division in ProcessBeginAnimation.
    if (!mLevel->CameraBeginIsSet || mLevel->CameraBeginPlayTime <= 0) return;

    isBeginAnimationLocked = true;
    // The present pose becomes the end of the animation, so the camera must stand at its playing
    // pose now, before the call below moves it.
    beginAnimationTargetPos = camera->LocalPosition();
    beginAnimationTargetRotation = camera->LocalRotation();
    ProcessBeginAnimation(0);
}

void TavGame::PlayBeginAnimation() {
    if (!mLevel || !isBeginAnimationLocked || isBeginAnimationPlaying) return;

    isBeginAnimationPlaying = true;
    beginAnimationTimer = 0;
    ProcessBeginAnimation(0);
}

bool TavGame::IsPlayingBeginAnimation() {
    if (!mLevel || !isBeginAnimationPlaying) return false;

    ProcessBeginAnimation(0);
    return isBeginAnimationPlaying;
}

void TavGame::FinishBeginAnimation() {
    isBeginAnimationLocked = false;
    if (mLevel) isBeginAnimationPlaying = false;
}

void TavGame::ProcessBeginAnimation(float seconds) {
    Transform* camera = CameraPose();
    if (!camera || !mLevel || !isBeginAnimationLocked) return;

    // Locked but not playing means the begin pose. Once the animation has run out, the lock must
    // therefore be released before the next call, or the camera returns to the start.
    float ratio = 0;
    if (isBeginAnimationPlaying) {
        beginAnimationTimer += seconds;
        const float progress = beginAnimationTimer / mLevel->CameraBeginPlayTime;
        isBeginAnimationPlaying = progress < 1;
        ratio = progress < 1 ? Corvand::Common::Toolkit::GetSmoothRatio(std::max(progress, 0.0f)) : 1;
    }
    camera->SetLocalPosition(Lerp(mLevel->CameraBeginPos + CameraDefaultPosition, beginAnimationTargetPos, ratio));
    camera->SetLocalRotation(Blend(FromEuler(mLevel->CameraBeginRotation), beginAnimationTargetRotation, ratio));
}

}  // namespace Tav

/*
 * Derives a mood each frame from the target's Action and speed, and touches the renderer only when
 * the mood changes. That also makes CollectedEffect play once on turning Happy, not on every
 * frame.
 */
#include "crushing_game/Dressing/TargetFace.h"

#include "engine/Physics/Physics2D.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Scene/Scene.h"

namespace Tav {

using namespace Engine;

void TargetFace::OnFirstFrame() {
    mTarget = GetObject().GetComponent<TavTargetItem>();
}

void TargetFace::OnAfterUpdate() {
    // CurrentMood uses mTarget without a check of its own and relies on this one.
    if (!mTarget || !mTarget->Mesh || !mTarget->Mesh->Renderer) return;
    const Moods mood = CurrentMood();
    if (mood == mMood) return;

    mMood = mood;
    PropertyBlock face;
    face.SetFloat("_Mood", static_cast<float>(mood));
    mTarget->Mesh->Renderer->SetProperties(face);
    if (mood == Moods::Happy && CollectedEffect) CollectedEffect->Play();
}

TargetFace::Moods TargetFace::CurrentMood() const {
    if (mTarget->Action == TavTargetItem::Actions::Collected) return Moods::Happy;
    if (mTarget->Action == TavTargetItem::Actions::Invalid) return Moods::Sad;

    // It calms down at a lower speed than alarms it, so that the face does not flicker.
    const float alarmingSpeed = mMood == Moods::Alarmed ? 0.3f : 1.2f;
    // At a speed of 0.8 a calm face stays calm and an alarmed one stays alarmed. A target without
    // a body is calm.
    const Body2D* body = mTarget->Body();
    return body && glm::length(body->Velocity()) > alarmingSpeed ? Moods::Alarmed : Moods::Calm;
}

void TargetFace::Describe(Fields<TargetFace>& fields) {
    fields.Add("CollectedEffect", &TargetFace::CollectedEffect);
}

}  // namespace Tav

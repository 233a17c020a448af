/*
 * Moves the pieces of the TavItemCrushed on the same object: a random spin for each at the first
 * frame, then a shrink driven by DisappearTimer, which is only read here.
 */
#include "crushing_game/Dressing/ShardMotion.h"

#include "crushing_game/Game/TavItemCrushedPiece.h"
#include "engine/Device/Device.h"
#include "engine/Scene/Scene.h"

namespace Tav {

using namespace Engine;

void ShardMotion::OnFirstFrame() {
    mCopy = GetObject().GetComponent<TavItemCrushed>();
    if (!mCopy) return;

    Random& random = Device::Current().Random();
    for (const TavItemCrushedPiece* piece : mCopy->Pieces) {
        if (!piece || !piece->Body) continue;
        const Vec3 axis = random.UnitVector();
        // With Spin at 420 the speeds fall between 140 and 420, so no piece hangs still.
        piece->Body->SetAngularVelocity(axis * random.Range(Spin / 3, Spin));
    }
}

void ShardMotion::OnAfterUpdate() {
    if (!mCopy) return;

    for (TavItemCrushedPiece* piece : mCopy->Pieces) {
        if (!piece || piece->DisappearTimer >= ShrinkSeconds) continue;

        // Physics would rebuild and wake a piece at every change of size, which would stop its timer.
        if (piece->Body) GetScene().Destroy(*piece->Body);
        if (auto* collider = piece->GetObject().GetComponent<Collider3D>()) GetScene().Destroy(*collider);
        // The shrink starts slowly and speeds up: with 0.15 of 0.3 seconds left, gone is 0.5 and
        // the scale 0.75. It replaces the piece's own scale.
        const float gone = 1 - Clamp01(piece->DisappearTimer / ShrinkSeconds);
        piece->GetTransform().SetLocalScale(Vec3(1 - gone * gone));
    }
}

void ShardMotion::Describe(Fields<ShardMotion>& fields) {
    fields.Add("Spin", &ShardMotion::Spin);
    fields.Add("ShrinkSeconds", &ShardMotion::ShrinkSeconds);
}

}  // namespace Tav

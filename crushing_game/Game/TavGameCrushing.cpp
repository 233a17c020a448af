/*
 * Breaks blocks into pieces and clears the pieces away. ItemPrepareCrushIt builds a block's broken
 * copy, usually ahead of time and hidden under the block, because cutting a mesh is the costly
 * part. ItemCrushIt then scores the block, lets ReleasePieces swap the copy in, and deletes the
 * block. From then on the copy belongs to itemsCrushed, where AgePieces removes its pieces one by
 * one and finally the copy itself.
 */
#include <utility>

#include "crushing_game/Game/TavCrushItem.h"
#include "crushing_game/Game/TavGame.h"
#include "crushing_game/Game/TavItemCrushedPiece.h"
#include "engine/Device/Device.h"
#include "engine/Rendering/MeshFilter.h"
#include "engine/Rendering/MeshRenderer.h"

namespace Tav {

namespace {

using namespace Engine;
namespace Toolkit = Corvand::Common::Toolkit;

void CopyLook(const TavCrushItem& block, TavItemCrushed& copy) {
    // The look comes from the block's mesh object if it has one, else from the block itself.
    const SceneObject& cell = block.Mesh ? block.Mesh->GetObject() : block.GetObject();
    const auto* renderer = cell.GetComponent<MeshRenderer>();
    const auto* filter = cell.GetComponent<MeshFilter>();
    if (!renderer || !filter) return;

    copy.MeshDestroyer = copy.LoadComponent(copy.MeshDestroyer);
    Toolkit::AddOneComponent<MeshFilter>(copy)->Mesh = filter->Mesh;
    Toolkit::AddOneComponent<MeshRenderer>(copy)->SetMaterial(renderer->Material());
}

}  // namespace

TavCrushItem* TavGame::ItemGetFirstCrush() const {
    TavCrushItem* highest = nullptr;
    for (TavItem* item : items) {
        auto* block = ComponentCast<TavCrushItem>(item);
        if (!block || block->IsCrushed()) continue;
        if (block->IsFirstToCrush) return block;
        // At equal heights the earlier item in the list is kept.
        if (!highest || block->Height() > highest->Height()) highest = block;
    }
    return highest;
}

void TavGame::ItemPrepareCrushIt(TavCrushItem* item, bool isPreparing) {
    if (!item || !mLevel) return;
    item->SetIsCrushed(false);
    // A level without a source for broken copies still gets its blocks reset to uncrushed; they
    // later vanish without pieces.
    if (!Rules().ItemCrushedSource) return;

    Transform* parent = isPreparing ? &item->GetTransform() : ItemsT.Get();
    TavItemCrushed& copy = *Toolkit::InstantiateAndLoad(Rules().ItemCrushedSource.Get(), parent);
    item->Crushed = &copy;
    item->SetIsHitSound(false);

    // Inactive while it is built, so that hundreds of pieces do not join the physics and the drawing just to leave
    // again.
    copy.GetObject().SetActive(false);
    CopyLook(*item, copy);
    CutIntoPieces(copy);
    copy.GetObject().SetActive(!isPreparing);
}

void TavGame::CutIntoPieces(TavItemCrushed& copy) {
    copy.Pieces.clear();
    // With nothing to cut it, the copy keeps an empty piece list, and AgePieces removes it in its
    // first pass after the release.
    if (!copy.MeshDestroyer) return;

    std::vector<SceneObject*> objects;
    copy.MeshDestroyer->DestroyMesh(&copy.GetTransform(), &objects);
    const Vec2 lingering = Rules().ItemCrushedPartDisappearTimeRange;
    for (SceneObject* object : objects) {
        auto* piece = Toolkit::AddOneComponent<TavItemCrushedPiece>(object);
        piece->Game = this;
        piece->Body = object->GetComponent<Body3D>();
        // Each piece draws its own time, so that they do not all vanish together.
        piece->DisappearTimer = Device::Current().Random().Range(lingering.x, lingering.y);
        copy.Pieces.emplace_back(piece);
    }
    // The uncut mesh is hidden only after the cutting, or it would be drawn over its own pieces.
    if (auto* whole = copy.GetObject().GetComponent<MeshRenderer>()) whole->SetEnabled(false);
}

void TavGame::ItemCrushIt(TavCrushItem* item, const Vec3& forceDirection) {
    // Two balls may be on their way to the same block; the second finds it crushed and neither
    // scores nor breaks it again.
    if (!item || !mLevel || item->IsCrushed()) return;

    isPhysicsSleepingTillTheFirstCrush = false;
    // Must come before the block is marked as crushed, because preparing sets that mark back to
    // false.
    if (Rules().ItemCrushedSource && !item->Crushed) ItemPrepareCrushIt(item, false);
    item->SetIsCrushed(true);
    IncreaseScoreForCrush(item);
    // The copy may still hang under the block, so it has to move out before the block is deleted.
    if (Rules().ItemCrushedSource) ReleasePieces(*item, forceDirection);
    ItemDelete(item);
}

void TavGame::ReleasePieces(TavCrushItem& item, const Vec3& forceDirection) {
    // Needs an existing copy, which ItemCrushIt ensures. The block gives up its pointer, and
    // itemsCrushed takes over.
    TavItemCrushed& copy = *std::exchange(item.Crushed, nullptr);
    itemsCrushed.emplace_back(&copy);

    Transform& pose = copy.GetTransform();
    pose.SetParent(ItemsT, true);
    // The block may have moved since the copy was made, and a copy made just now was never placed,
    // so the pose is taken from the block at this moment.
    pose.SetPosition(item.GetTransform().Position());
    pose.SetRotation(item.GetTransform().Rotation());
    pose.SetLocalScale(item.GetTransform().LocalScale());
    copy.GetObject().SetActive(true);

    for (const TavItemCrushedPiece* piece : copy.Pieces) {
        if (piece && piece->Body) piece->Body->SetVelocity(piece->Body->Velocity() + forceDirection);
    }
}

void TavGame::AgePieces(float seconds) {
    for (auto copy = itemsCrushed.rbegin(); copy != itemsCrushed.rend(); ++copy) {
        auto& pieces = (*copy)->Pieces;
        for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
            // Entries are only emptied here and erased after the loop, so the iterators stay
            // valid.
            if (*piece && IsWornOut(**piece, seconds)) *piece = Toolkit::Destroy(*piece);
        }
        std::erase(pieces, nullptr);
        if (pieces.empty()) *copy = Toolkit::Destroy(*copy);
    }
    std::erase(itemsCrushed, nullptr);
}

bool TavGame::IsWornOut(TavItemCrushedPiece& piece, float seconds) const {
    if (piece.GetTransform().Position().y < Rules().ItemCrushedPartDisappearYLimit) return true;
    // Movement pauses the timer without resetting it. A piece with 2 seconds that rests for 1.5
    // and is then knocked on needs another 0.5 at rest. Falling below the limit removes it at
    // once.
    if (piece.Body && !piece.Body->IsSleeping()) return false;

    piece.DisappearTimer -= seconds;
    return piece.DisappearTimer <= 0;
}

}  // namespace Tav

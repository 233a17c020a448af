/*
 * Runs one level at a time. Loading files the levels by name and orders them by LevelNames;
 * LoadLevel then removes the last level, copies the new one's templates under ItemsT and gathers
 * the copies into items. While mLevel is set, each frame processes the items, control and opening
 * animation, then refreshes dirty meshes and tells mHandler. The IncreaseScore methods change
 * mScore and announce it through RefreshScore.
 */
#include "crushing_game/Game/TavGame.h"

#include <utility>

#include "crushing_game/Game/TavCrushItem.h"
#include "crushing_game/Game/TavCrusher.h"
#include "crushing_game/Game/TavTargetItem.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Environment.h"
#include "engine/Rendering/Material.h"
#include "engine/Scene/Scene.h"
#include "framework/Common/SDKService.h"
#include "framework/Common/Toolkit/Text.h"
#include "framework/Visuals/Sprites/LettraSprite.h"

namespace Tav {

namespace {

using namespace Engine;
namespace Toolkit = Corvand::Common::Toolkit;

// Kept with the scene, not in a TavGame. While it is on, TavDefinition::TargetInvalidYLimit has no
// effect.
struct GameMode {
    bool IsDoverIrar2 = true;
};

// At a quarter of a degree a second, a full turn takes 1440 seconds. The angle comes from the
// total time, so it does not gather rounding errors from frame to frame.
void TurnSky(double elapsedSeconds) {
    constexpr double DegreesPerSecond = 0.25;
    const Environment* environment = Environment::Current();
    if (environment && environment->Skybox) {
        environment->Skybox->SetFloat("_Rotation", static_cast<float>(elapsedSeconds * DegreesPerSecond));
    }
}

}  // namespace

bool TavGame::IsDoverIrar2() {
    return Scene::Current().Shared<GameMode>().IsDoverIrar2;
}

void TavGame::SetIsDoverIrar2(bool isOn) {
    Scene::Current().Shared<GameMode>().IsDoverIrar2 = isOn;
}

void TavGame::OnComponentIsLoaded() {
    LoadableComponent::OnComponentIsLoaded();
    mIsControlEnabled = false;
    ClearScore();
    for (const ParticleSystem* effect : PerfectEffects) {
        // An empty slot still gets an entry, because ShowPerfectAnimation pairs the two lists by
        // index.
        perfectEffectOriginalPositions.push_back(effect ? effect->GetTransform().LocalPosition() : Vec3(0));
    }

    ReadLevelList();
    items.clear();
    if (Service) Service->LogGameStart();
}

void TavGame::ReadLevelList() {
    // If two levels share a name, the later one replaces the earlier.
    for (TavLevel* level : LoadChildren<TavLevel>(LevelsT)) levelsByLevelName[level->GetObject().Name()] = level;

    for (const std::string& name : SplitLevelNames(LevelNames)) {
        const auto filed = levelsByLevelName.find(name);
        if (filed == levelsByLevelName.end()) throw Error("Can't find this level:" + name);
        levelsInOrder.push_back(filed->second);
    }
}

std::vector<std::string> TavGame::SplitLevelNames(std::string_view levelNames) {
    return Toolkit::SplitBySeperator(levelNames, ",\n\r", false, false);
}

TavLevel* TavGame::GetLevel(int levelIndex) const {
    // Level numbers start at 1: with five levels, 1 to 5 are valid, and 0 or 6 gives null.
    return levelIndex >= 1 && levelIndex <= std::ssize(levelsInOrder) ? levelsInOrder[levelIndex - 1].Get() : nullptr;
}

void TavGame::LoadLevel(TavLevel* level) {
    // Comes before the check, so that a null level simply unloads the current one.
    DeleteLevel();
    if (!level || !level->Definition) return;

    mLevel = level;
    for (const TemplateReference& source : level->Sources) {
        if (SceneObject* copy = Toolkit::Instantiate(source.Get(), ItemsT, true)) copy->SetActive(true);
    }
    isPhysicsSleepingTillTheFirstCrush = IsPhysicsSleepingTillTheFirstCrushSet();
    ResetCamera();
    for (ParticleSystem* effect : PerfectEffects) {
        if (!effect) continue;
        effect->Stop();
        effect->Clear();
    }

    // The order counts: the items must be gathered before the balls and the level are refreshed
    // from them.
    ClearScore();
    ItemsLoadFromLevel();
    RefreshCrusherBalls();
    RefreshLevel();
    if (mHandler) mHandler->OnRefreshingGameContainer();
}

void TavGame::ItemsLoadFromLevel() {
    items.clear();
    itemsCrushed.clear();
    crushers.clear();
    // The refill time of the whole stock and one ball more: 0.5 * (3 + 1) = 2 seconds with the
    // default rules.
    crusherStockTimer = Rules().CrusherRefillTime * (static_cast<float>(Rules().CrusherStockNumber) + 1);

    for (TavItem* item : LoadChildren<TavItem>(ItemsT)) {
        ItemAdopt(*item);
        item->Mesh = LoadComponent(item, item->Mesh);
        if (auto* target = ComponentCast<TavTargetItem>(item)) {
            target->Enter(TavTargetItem::Actions::InGame);
            target->SetIsHitSound(false);
        }
        // The cast gives null for an item that is not a block, so ItemPrepareCrushIt has to accept
        // null.
        ItemPrepareCrushIt(ComponentCast<TavCrushItem>(item), true);
    }

    if (Camera* camera = Camera::Main()) camera->GetTransform().SetPosition(ItemGetCameraTarget());
    // A pass with no time in it refreshes the new items' meshes before the first frame.
    ItemProcessAll(0);
}

void TavGame::ItemAdopt(TavItem& item) {
    items.emplace_back(&item);
    item.Game = this;
    // Makes the next RefreshDirtyItems build its mesh.
    item.IsDirty = true;
}

void TavGame::DeleteLevel() {
    if (!mLevel) return;

    for (const Handle<TavItemCrushed>& copy : itemsCrushed) Toolkit::Destroy(copy);
    for (const Handle<TavItem>& item : items) Toolkit::Destroy(item);
    if (ItemsT) {
        // Takes what else lies under ItemsT. The walk is over a snapshot, since destroying a child
        // may change the list.
        for (const Transform* child : ItemsT->Children().Snapshot()) Toolkit::Destroy(child);
    }
    isBeginAnimationLocked = isBeginAnimationPlaying = false;
    mLevel = nullptr;
}

void TavGame::ItemDelete(TavItem* item, bool /*isInGame*/) {
    if (!item) return;

    // Removing any item ends the wait for the first crush.
    isPhysicsSleepingTillTheFirstCrush = false;
    // This shifts the list, so a caller that is looping over items must not carry on with the same
    // iterators.
    std::erase(items, item);
    Toolkit::Destroy(item);
}

void TavGame::OnFrame(float seconds) {
    if (!mLevel) return;

    ItemProcessAll(seconds);
    ProcessControl(seconds);
    ProcessBeginAnimation(seconds);
    // Catches items that control or the animation marked dirty after ItemProcessAll had done its
    // own refresh.
    RefreshLevel();
}

void TavGame::ItemProcessAll(float seconds) {
    // Scene code may have destroyed something behind the game's back.
    std::erase(items, nullptr);
    std::erase(itemsCrushed, nullptr);
    std::erase(crushers, nullptr);

    // The steps from here on work on lists already swept of destroyed entries.
    AgePieces(seconds);
    if (Rules().CrusherSource) {
        RefillStock(seconds);
        MoveBalls(seconds);
    }
    ListZones();
    TurnSky(GetScene().Time().Elapsed);
    ProcessItems(seconds);
    FollowTargets(seconds);
    RefreshDirtyItems();
}

void TavGame::RefreshLevel() {
    if (!mLevel) return;

    RefreshDirtyItems();
    if (mHandler) mHandler->OnRefreshingGameContainer();
}

void TavGame::RefreshDirtyItems() {
    for (TavItem* item : items) {
        // The mark is cleared before the refresh, so one set during RefreshIt lasts until the next
        // call.
        if (item && std::exchange(item->IsDirty, false) && item->Mesh) item->Mesh->RefreshIt();
    }
}

void TavGame::IncreaseScoreForCrush(const TavItem* item) {
    if (!item || !mLevel) return;

    const Corvand::Common::ProtoGridMesh* cell = item->Mesh;
    // The size is in grid squares: a block 2 wide and 3 high counts 6, and one without a mesh 0.
    mScore.AddCrush(Rules(), cell ? static_cast<float>(cell->GridWidth) * static_cast<float>(cell->GridHeight) : 0);
    RefreshScore();
}

void TavGame::IncreaseScoreForTarget(const TavTargetItem* target) {
    if (!target || !mLevel) return;

    mScore.AddTarget(Rules());
    RefreshScore();
}

void TavGame::IncreaseScoreForTargetStats(int all, int /*valid*/, int ready) {
    if (!mLevel) return;

    mScore.NoteTargets(Rules(), all, ready);
    RefreshScore();
}

void TavGame::RefreshScore() {
    if (mHandler) mHandler->OnScoreIsRefreshing(Score());
}

void TavGame::ShowPerfectAnimation() {
    const Camera* camera = Camera::Main();
    const Vec3 eye = camera ? camera->GetTransform().Position() : Vec3(0);
    for (std::size_t i = 0; i < std::min(PerfectEffects.size(), perfectEffectOriginalPositions.size()); ++i) {
        if (!PerfectEffects[i]) continue;
        // Keeps the effect's original offset from the camera, without the camera's rotation: an
        // offset of (0, 1, 5) and an eye at (2, 3, -10) give (2, 4, -5).
        PerfectEffects[i]->GetTransform().SetPosition(eye + perfectEffectOriginalPositions[i]);
        PerfectEffects[i]->Play();
    }
}

void TavGame::SetItemsSounds(bool enabled) {
    for (TavItem* item : items) {
        if (auto* block = ComponentCast<TavCrushItem>(item)) block->SetIsHitSound(enabled);
        if (auto* target = ComponentCast<TavTargetItem>(item)) target->SetIsHitSound(enabled);
    }
}

AudioSource* TavGame::GetNextSoundCrushedPieceHit() {
    if (SoundsCrushedPieceHit.empty()) return nullptr;
    // Takes the sounds in turn: with three, the fourth call returns the same one as the first. The
    // check above also keeps the remainder from dividing by zero.
    return SoundsCrushedPieceHit[mSoundsCrushedPieceHitIndex++ % SoundsCrushedPieceHit.size()];
}

void TavGame::PlayHitSound() {
    if (AudioSource* sound = GetNextSoundCrushedPieceHit()) sound->Play();
}

void TavGame::Describe(Fields<TavGame>& fields) {
    fields.Inherit<LoadableComponent>();
    fields.Add("xText", &TavGame::xText);
    fields.Add("Service", &TavGame::Service);
    fields.Add("ItemsT", &TavGame::ItemsT);
    fields.Add("PerfectEffects", &TavGame::PerfectEffects);
    fields.Add("CameraDefaultPosition", &TavGame::CameraDefaultPosition);
    fields.Add("CameraDefaultRotation", &TavGame::CameraDefaultRotation);
    fields.Add("LevelsT", &TavGame::LevelsT);
    // Each name must be that of a level under LevelsT, or ReadLevelList throws.
    fields.Add("LevelNames", &TavGame::LevelNames);
    fields.Add("SoundCrush", &TavGame::SoundCrush);
    fields.Add("SoundsCrushedPieceHit", &TavGame::SoundsCrushedPieceHit);
    fields.Add("SoundLevelComplete", &TavGame::SoundLevelComplete);
    fields.Add("SoundLevelFailed", &TavGame::SoundLevelFailed);
}

}  // namespace Tav

#pragma once

#include <map>
#include <string>
#include <vector>

#include "crushing_game/Game/TavGameHandler.h"
#include "crushing_game/Game/TavItem.h"
#include "crushing_game/Game/TavLevel.h"
#include "crushing_game/Game/TavScore.h"
#include "engine/Core/InterfaceHandle.h"
#include "engine/Core/TypeName.h"
#include "framework/Common/Toolkit/Hierarchy.h"

namespace Engine {
class AudioSource;
class ParticleSystem;
}  // namespace Engine

namespace Corvand::Common {
class SDKService;
}

namespace Corvand::Visuals {
class LettraSprite;
}

namespace Tav {

class TavCrusher;
class TavCrushItem;
class TavItemCrushed;
class TavItemCrushedPiece;
class TavTargetItem;

/// The crushing game itself, shared by every level page. It builds a level under its item root, runs it each frame,
/// reads the taps, moves the main camera, and tells its handler what happens.
///
/// TavGame.cpp has the levels and the frame; TavGameBalls, -Crushing, -Targets and -Camera.cpp have the rest.
class TavGame : public Corvand::Common::LoadableComponent {
public:
    /// Taps count between these shares of the screen's height. Above are the buttons, below the system's gestures.
    static constexpr float LowestTap = 0.04f;
    static constexpr float HighestTap = 0.9f;

    Engine::Handle<Corvand::Visuals::LettraSprite> xText;
    Engine::Handle<Corvand::Common::SDKService> Service;
    Engine::Handle<Engine::Transform> ItemsT;  ///< Levels, broken copies and balls live under it.
    std::vector<Engine::Handle<Engine::ParticleSystem>> PerfectEffects;  ///< Placed as offsets from the camera.
    Engine::Vec3 CameraDefaultPosition;                                  ///< Added to every camera pose.
    Engine::Vec3 CameraDefaultRotation;                                  ///< Degrees.
    Engine::Handle<Engine::Transform> LevelsT;                           ///< The TavLevels are found under it.
    std::string LevelNames;  ///< The order of the levels: their names, separated by commas or line breaks.
    Engine::Handle<Engine::AudioSource> SoundCrush;
    std::vector<Engine::Handle<Engine::AudioSource>> SoundsCrushedPieceHit;  ///< Used in turn.
    Engine::Handle<Engine::AudioSource> SoundLevelComplete;
    Engine::Handle<Engine::AudioSource> SoundLevelFailed;

    /// The game mode. On, as by default, physics runs from the start and danger items remove targets. Off, everything
    /// is held still until the first crush, danger items are harmless, and targets are lost by falling too low.
    static bool IsDoverIrar2();
    static void SetIsDoverIrar2(bool isOn);
    static bool IsPhysicsSleepingTillTheFirstCrushSet() { return !IsDoverIrar2(); }

    TavGameHandler* Handler() const { return mHandler; }
    void SetHandler(Engine::InterfaceHandle<TavGameHandler> handler) { mHandler = handler; }
    bool IsControlEnabled() const { return mIsControlEnabled; }
    void SetIsControlEnabled(bool isEnabled) { mIsControlEnabled = isEnabled; }

    // Levels.
    TavLevel* Level() const { return mLevel; }
    /// Counts from 1; null outside the list.
    TavLevel* GetLevel(int levelIndex) const;
    /// The names in a level-order text, in order: separated by commas or line breaks, trimmed, empty ones dropped.
    static std::vector<std::string> SplitLevelNames(std::string_view levelNames);
    /// Deletes the current level and builds this one, cutting every block into its hidden broken copy.
    void LoadLevel(TavLevel* level);
    void DeleteLevel();
    void ResetLevel() { LoadLevel(Level()); }
    void RefreshLevel();
    /// The camera frames the level instead.
    void FitLevelIntoFrame(const Engine::Rect& = {}) {}
    Engine::Rect GameArea;
    Engine::Rect VisibleArea;

    // The camera's begin animation: locked at the begin pose, playing, and unlocked again by FinishBeginAnimation.
    void SetCameraToBeginAnimation();
    void PlayBeginAnimation();
    bool IsPlayingBeginAnimation();
    void FinishBeginAnimation();
    void ShowPerfectAnimation();

    // Items.
    const std::vector<Engine::Handle<TavItem>>& Items() const { return items; }
    template <std::derived_from<TavItem> T>
    T* ItemNew() {
        T* item = Corvand::Common::Toolkit::CreateObject<T>("item" + Engine::FullTypeName(typeid(T)), ItemsT);
        ItemAdopt(*item);
        return item;
    }
    void ItemDelete(TavItem* item, bool isInGame = true);
    /// The block that the tap hint points at: the first that is marked, else the highest; or null.
    TavCrushItem* ItemGetFirstCrush() const;
    /// Makes the block's broken copy: hidden under the block when preparing, else shown under the item root.
    void ItemPrepareCrushIt(TavCrushItem* item, bool isPreparing);
    /// `forceDirection` is added to the velocity of every piece.
    void ItemCrushIt(TavCrushItem* item, const Engine::Vec3& forceDirection);

    // Balls.
    void ProcessControl(float seconds);
    /// Nothing happens when no ball is in stock.
    void ItemFireCrusher(const Engine::Vec3& targetPos, std::vector<Engine::Handle<TavItem>> targetItems);
    int GetStockedCrusherBalls() const;
    void RefreshCrusherBalls();

    // The score.
    int Score() const { return mScore.Value(); }
    void ClearScore() { mScore = {}; }
    /// The level is decided: a ball that lands later still crushes its block, but nothing scores until the next load.
    void CloseScore() { mScore.Close(); }
    void IncreaseScoreForCrush(const TavItem* item);
    void IncreaseScoreForTarget(const TavTargetItem* target);
    void IncreaseScoreForTargetStats(int all, int valid, int ready);

    // Sounds.
    void LoadSounds() { mSoundsCrushedPieceHitIndex = 0; }
    void SetItemsSounds(bool enabled);
    Engine::AudioSource* GetNextSoundCrushedPieceHit();
    void PlayHitSound();

    static void Describe(Engine::Fields<TavGame>& fields);

protected:
    void OnComponentIsLoaded() override;
    void OnFrame(float seconds) override;

private:
    struct TargetCounts {
        int All = 0;
        int Valid = 0;
        int Ready = 0;
    };

    /// Of the current level.
    const TavDefinition& Rules() const { return *mLevel->Definition; }
    void ReadLevelList();
    void ItemsLoadFromLevel();
    void ItemAdopt(TavItem& item);
    void ItemProcessAll(float seconds);
    void RefreshDirtyItems();
    void RefreshScore();

    /// False when the press ends the frame's control work.
    bool ProcessPress(const Engine::Vec2& pointer);
    void RefillStock(float seconds);
    void MoveBalls(float seconds);
    void FlyBall(TavCrusher& ball);
    void LandBall(TavCrusher& ball);

    void CutIntoPieces(TavItemCrushed& copy);
    void ReleasePieces(TavCrushItem& item, const Engine::Vec3& forceDirection);
    void AgePieces(float seconds);
    bool IsWornOut(TavItemCrushedPiece& piece, float seconds) const;

    void ListZones();
    void ProcessItems(float seconds);
    void ProcessTarget(TavTargetItem& target, float seconds, TargetCounts& counts);
    void AdvanceTarget(TavTargetItem& target, bool isStanding, bool isOutside);
    void BrakeTarget(Engine::Body2D& body, float seconds) const;

    void ResetCamera();
    Engine::Vec3 ItemGetCameraTarget() const;
    void FollowTargets(float seconds);
    void ProcessBeginAnimation(float seconds);

    Engine::InterfaceHandle<TavGameHandler> mHandler;
    bool mIsControlEnabled = false;
    TavScore mScore;
    std::vector<Engine::Vec3> perfectEffectOriginalPositions;
    std::size_t mSoundsCrushedPieceHitIndex = 0;

    std::vector<Engine::Handle<TavLevel>> levelsInOrder;
    std::map<std::string, Engine::Handle<TavLevel>> levelsByLevelName;
    Engine::Handle<TavLevel> mLevel;
    bool isPhysicsSleepingTillTheFirstCrush = false;

    bool isBeginAnimationLocked = false;
    bool isBeginAnimationPlaying = false;
    float beginAnimationTimer = 0;
    Engine::Vec3 beginAnimationTargetPos;
    Engine::Quat beginAnimationTargetRotation;

    std::vector<Engine::Handle<TavItem>> items;
    std::vector<Engine::Handle<TavItemCrushed>> itemsCrushed;
    std::vector<Engine::Handle<TavCrusher>> crushers;
    float crusherStockTimer = 0;

    // Filled anew in every pass; members only so that a pass allocates nothing.
    std::vector<Engine::Collider2D*> mGoalZones;
    std::vector<Engine::Collider2D*> mDangers;
    std::vector<TavTargetItem*> mEndangeredTargets;
};

}  // namespace Tav

/*
 * Loads a level into a grid, gives its items and ball their visuals, and moves the window through
 * which the level is seen. LoadLevel clears the old level, sizes the grid, fills it from the map
 * and then adds the ball. After that OnFrame drives everything: the rules change items and ball,
 * and dirty flags tell RefreshLevel which visuals to rebuild. Loading and scrolling notify the
 * handler, which is expected to answer with FitLevelIntoFrame.
 */
#include "ball_game/Game/ZepGame.h"

#include <utility>

#include <fmt/format.h>

#include "ball_game/Game/ZepEffects.h"
#include "ball_game/Game/ZepMap.h"
#include "ball_game/Game/ZepOutfit.h"
#include "engine/Device/Device.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"

namespace Zep {
namespace {

using Engine::Vec2;
using Engine::Vec2i;

/// The ball goes further from the middle than the finger, which so need not reach the screen's edge.
constexpr float SteeringFactor = 1.4f;
constexpr float DistanceBeforeFrame = 100;

/// NoColour for anything but the digit of a base.
int ColourOf(char cell, int colourNumber) {
    if (cell < '1' || cell > '9') return ZepItem::NoColour;
    // With 3 colours, '5' gives 4 % 3 = 1, the same as '2', so a map may use more digits than the
    // level has colours.
    return colourNumber > 0 ? (cell - '1') % colourNumber : cell - '1';
}

/// The size of the rectangle from `corner` whose cells all belong: as wide as it can be, and then as high.
template <class Belongs>
Vec2i GrowRectangle(const Vec2i& corner, const Belongs& belongs) {
    // The corner itself is never tested, so the result is at least 1 by 1. `belongs` has to turn
    // false at some point to the right and above, or the search would not end.
    Vec2i size{1};
    while (belongs(corner + Vec2i(size.x, 0))) ++size.x;
    // A row is added only when it is full. Three cells with two of their colour above them give 3
    // by 1, and the two are left for a rectangle of their own.
    for (;; ++size.y) {
        for (int x = 0; x < size.x; ++x) {
            if (!belongs(corner + Vec2i(x, size.y))) return size;
        }
    }
}

}  // namespace

void ZepGame::Describe(Engine::Fields<ZepGame>& fields) {
    fields.Inherit<LoadableComponent>();
    fields.Add("Outfit", &ZepGame::Outfit);
    fields.Add("Effects", &ZepGame::Effects);
    fields.Add("ItemsT", &ZepGame::ItemsT);
    fields.Add("GridSideBorder", &ZepGame::GridSideBorder);
    fields.Add("GridTopEmptyBorder", &ZepGame::GridTopEmptyBorder);
    fields.Add("GridInPlayHeightPercentToWidth", &ZepGame::GridInPlayHeightPercentToWidth);
    fields.Add("GridInPlayLowestY0", &ZepGame::GridInPlayLowestY0);
}

void ZepGame::OnComponentIsLoaded() {
    LoadableComponent::OnComponentIsLoaded();
    mItems.clear();
    mPlayer = nullptr;
}

void ZepGame::OnFrame(float seconds) {
    // The items go first, so that the ball meets the grid as landings and matches have left it.
    // Steering comes after the ball's move and so takes effect in the next frame. Placing comes
    // last, when all positions are settled.
    ItemProcessAll(seconds);
    PlayerProcessAll(seconds);
    ProcessPROTO(seconds);
    RefreshLevel();
}

void ZepGame::LoadLevel(ZepLevel* level) {
    // This clears mLevel, but `level` is a copy of the pointer, so ResetLevel can pass the current
    // level.
    DeleteLevel();
    if (!level || level->ColourNumber <= 0 || level->GridSize.x <= 0 || level->GridSize.y <= 0) return;

    const ZepMap map = level->Map ? ParseMap(level->Map->Text()) : ZepMap();
    CreateGrid(*level, map.Size);
    // Set after CreateGrid, whose error thus leaves the game without a level, but before the
    // items, whose colours depend on its ColourNumber. The ball follows the items because it takes
    // its colour from those on top.
    mLevel = level;
    LoadItemsFromMap(map.Cells, map.Size, {0, 0});
    PlayerNew("player");
    RefreshLevel();
    if (mHandler) mHandler->OnRefreshingGameContainer();
}

void ZepGame::CreateGrid(const ZepLevel& level, const Vec2i& mapSize) {
    for (const int cells : {level.GridSize.x, level.GridSize.y, GridSideBorder, GridTopEmptyBorder}) {
        if (cells >= 0 && cells <= ZepMap::MaxSide) continue;
        throw Engine::Error(fmt::format("ZepGame::LoadLevel: Sizes and borders go from 0 to {}, not {}! {}",
                                        ZepMap::MaxSide, cells, Engine::ToString(&level)));
    }
    // A level of 8 by 12 with a side border of 1, a top border of 10 and a map of 9 by 20 gives a
    // grid of max(9, 10) = 10 by 20 + 10 = 30.
    mGridSize = {std::max(mapSize.x, level.GridSize.x + 2 * GridSideBorder),
                 std::max(mapSize.y, level.GridSize.y) + GridTopEmptyBorder};
    mGridItems.assign(GridWidth() * GridHeight(), nullptr);

    // For that grid of 10 by 30 the window runs from 0.5 to 9.5 across, has its top at 29.5 and,
    // at 150 percent, is 13.5 high. The real height is the same until FitLevelIntoFrame knows the
    // frame.
    mGridInPlayWidth = GridWidth() - 1.0f;
    mGridInPlayX0 = GridSideBorder - 0.5f;
    mGridInPlayY1 = GridHeight() - 0.5f;
    mGridInPlayHeight = mGridInPlayHeightReal = mGridInPlayWidth * GridInPlayHeightPercentToWidth / 100;
}

// Items leave with isInGame false, so nothing shatters or falls. Their cells are not cleared one
// by one either, which is why the whole grid is emptied afterwards.
void ZepGame::DeleteLevel() {
    while (!mItems.empty()) ItemDelete(&*mItems.back(), false);
    PlayerDelete(mPlayer);
    mGridSize = {};
    mGridItems.clear();
    mLevel = nullptr;
}

void ZepGame::LoadItemsFromMap(std::span<const char> map, const Vec2i& mapSize, const Vec2i& mapOffsetInGrid) {
    const int colourNumber = mLevel ? mLevel->ColourNumber : 0;
    // What the map has for a cell of the grid that is still free.
    const auto wantedAt = [&](const Vec2i& cell) {
        // In 64 bits, because a cell minus a far offset could overflow an int.
        const glm::i64vec2 at = glm::i64vec2(cell) - glm::i64vec2(mapOffsetInGrid);
        if (!isValidAt(cell) || GetItemAt(cell) || at.x < 0 || at.x >= mapSize.x || at.y < 0 || at.y >= mapSize.y) {
            return ZepMap::EmptyCell;
        }
        const std::size_t index = at.x + at.y * mapSize.x;
        // A map with fewer characters than its size promises is empty from there on.
        return index < map.size() ? map[index] : ZepMap::EmptyCell;
    };

    for (int y = 0; y < GridHeight(); ++y) {
        for (int x = 0; x < GridWidth(); ++x) {
            const char wanted = wantedAt({x, y});
            const int colour = ColourOf(wanted, colourNumber);
            const bool isBase = colour != ZepItem::NoColour;
            if (!isBase && wanted != 'B' && wanted != 'X') continue;

            ZepItem& item = ItemNew(fmt::format("{}-{}x{}", wanted, x, y));
            item.Type = isBase ? ZepItem::Types::Base : wanted == 'B' ? ZepItem::Types::Block : ZepItem::Types::Harm;
            item.ColourIndex = colour;
            item.GridPos = {x, y};
            // The test fails at once for blocks and harms, which therefore stay single cells.
            item.GridSize = GrowRectangle(item.GridPos, [&](const Vec2i& cell) {
                return isBase && ColourOf(wantedAt(cell), colourNumber) == colour;
            });
            // This has to happen before the scan goes on: wantedAt reads taken cells as empty, so
            // no second item starts in them or grows into them.
            FillCells(item, &item);
        }
    }
}

void ZepGame::RefreshLevel() {
    // The dirty flags stay set, so the visuals are built once there is an outfit.
    if (!Outfit) return;
    for (const auto& item : mItems) {
        if (std::exchange(item->IsDirty, false)) ItemSetNextOutfit(*item);
        // Written for clean items too, since ItemProcessAll lets an item fall without marking it
        // dirty.
        item->GetTransform().SetLocalPosition({item->DrawnCenter(), 0});
    }
    RefreshPlayer();
}

void ZepGame::RefreshPlayer() {
    if (!Outfit || !mPlayer) return;
    if (std::exchange(mPlayer->IsDirty, false)) PlayerSetNextOutfit(*mPlayer);
    mPlayer->GetTransform().SetLocalPosition({mPlayer->GridPos, 0});
}

void ZepGame::ItemSetNextOutfit(ZepItem& item) {
    item.Outfit = Outfit->Remove(item.Outfit);
    Engine::Transform* parentT = &item.GetTransform();
    switch (item.Type) {
        case ZepItem::Types::Block: item.Outfit = Outfit->GetBlock(parentT); break;
        case ZepItem::Types::Harm: item.Outfit = Outfit->GetHarm(parentT); break;
        case ZepItem::Types::Base:
            item.Outfit = Outfit->GetBase(item.ColourIndex, parentT);
            item.Colour = Outfit->GetBaseColour(item.ColourIndex);
            break;
    }
    Outfit->SetSize(item.Outfit, item.GridSize);
}

void ZepGame::PlayerSetNextOutfit(ZepPlayer& player) {
    player.Outfit = Outfit->Remove(player.Outfit);
    player.Outfit = Outfit->GetPlayer(player.ColourIndex, &player.GetTransform());
    player.Colour = Outfit->GetBaseColour(player.ColourIndex);
    // The ball collides with this radius, so a change of outfit can change how it moves.
    player.Radius = Outfit->GetPlayerRadius();
}

void ZepGame::ProcessPROTO(float time) {
    if (!mPlayer) return;
    SteerPlayer(*mPlayer);
    ScrollWindow(*mPlayer, time);
}

void ZepGame::SteerPlayer(ZepPlayer& player) {
    const Engine::Input& input = Engine::Device::Current().Input();
    // While the button is up, TopPos keeps its last value and the ball goes on towards it.
    const Engine::Camera* camera = input.Button(0).IsHeld ? Engine::Camera::Main() : nullptr;
    if (!camera || !ItemsT) return;

    const float pointerX = ItemsT->PointToLocal(camera->ScreenToWorldPoint({input.PointerPosition(), 0})).x;
    const float middle = GridWidth() / 2.0f;
    // In a grid 10 wide, a pointer at 8 aims for 5 + 3 * 1.4 = 9.2. The target may lie beyond the
    // border, where the ball's sweep is stopped.
    if (std::isfinite(pointerX)) player.TopPos.x = middle + (pointerX - middle) * SteeringFactor;
}

void ZepGame::ScrollWindow(const ZepPlayer& player, float time) {
    // The top edge must leave room above both ball and structure. With a top border of 10, a ball
    // at 20 with radius 0.5 asks for 25.5 and a highest item ending at 18 asks for 28, so 28 wins.
    float wantedY1 = player.GridPos.y + player.Radius + GridTopEmptyBorder / 2.0f;
    if (const ZepItem* highest = GetTopItem(0, 0)) {
        wantedY1 = std::max<float>(wantedY1, highest->Top() + GridTopEmptyBorder);
    }
    wantedY1 = std::max(wantedY1, GridInPlayLowestY0 + mGridInPlayHeightReal);
    wantedY1 = std::min(wantedY1, GridHeight() - 0.5f);
    // The window only ever scrolls down; a ball that jumps does not pull it up again.
    if (mGridInPlayY1 <= wantedY1) return;

    // Each frame covers the share `time` of what remains: from 29.5 towards 28, a frame of 0.02 s
    // moves it by 0.03.
    mGridInPlayY1 = Engine::Lerp(mGridInPlayY1, wantedY1, Engine::Clamp01(time));
    if (mHandler) mHandler->OnRefreshingGameContainer();
}

void ZepGame::FitLevelIntoFrame(const Engine::Vec3& framePos, const Engine::Quat& frameRotation, float frameScale,
                                const Engine::Rect& frameLocalArea) {
    // A minimised window has no area, and would leave the ball without a floor.
    const bool hasArea = frameLocalArea.Width > 0 && frameLocalArea.Height > 0;
    if (!mLevel || !ItemsT || mGridInPlayWidth <= 0 || !hasArea) return;

    // A frame of 400 by 800 and a window 9 wide give a real height of 18. The scale is the smaller
    // of 400 / 9 and 800 / 13.5, so the whole window fits.
    mGridInPlayHeightReal = frameLocalArea.Height * mGridInPlayWidth / frameLocalArea.Width;
    const float scale =
        std::min(frameLocalArea.Width / mGridInPlayWidth, frameLocalArea.Height / mGridInPlayHeight) * frameScale;
    const Vec2 windowCenter{mGridInPlayX0 + mGridInPlayWidth / 2, mGridInPlayY1 - mGridInPlayHeight / 2};
    // Puts the window's centre on the centre of the frame's area.
    const Vec2 offset = frameLocalArea.Center() * frameScale - windowCenter * scale;

    // The offset lies in the frame's plane, which turns with it.
    ItemsT->SetPosition(framePos + frameRotation * Engine::Vec3(offset, -DistanceBeforeFrame));
    ItemsT->SetRotation(frameRotation);
    ItemsT->SetLocalScale({scale, scale, 1});
}

}  // namespace Zep

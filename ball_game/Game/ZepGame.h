#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ball_game/Game/ZepGameHandler.h"
#include "ball_game/Game/ZepItem.h"
#include "ball_game/Game/ZepLevel.h"
#include "ball_game/Game/ZepPlayer.h"
#include "engine/Core/Geometry.h"
#include "engine/Core/InterfaceHandle.h"

namespace Zep {

class ZepEffects;
class ZepOutfit;

/// The rules: a grid of items, a ball that bounces on them and breaks those of its colour, and a window that follows
/// the structure down. Cell (x, y) covers [x, x + 1) by [y, y + 1) in the space of ItemsT. See docs/ball_game.md.
///
/// Every cell of an item's rectangle points at that item, and every other cell at nothing.
class ZepGame : public Corvand::Common::LoadableComponent {
public:
    /// Flags for where the ball touches something: left, right, below, above.
    enum HitSides : std::uint32_t { no = 0, xn = 1, xp = 2, yn = 4, yp = 8 };

    static constexpr float Gravity = 50;  ///< Cells a second squared, for the items and the ball.

    Engine::Handle<ZepOutfit> Outfit;          ///< Without it nothing is drawn.
    Engine::Handle<ZepEffects> Effects;        ///< Optional.
    Engine::Handle<Engine::Transform> ItemsT;  ///< Parent of the items and the ball; moved and scaled to fit the frame.
    int GridSideBorder = 1;                    ///< Columns added on each side of the level's own width.
    int GridTopEmptyBorder = 10;               ///< Rows added above the map.
    int GridInPlayHeightPercentToWidth = 150;
    /// The window's bottom edge, which is the ball's floor, scrolls no lower. Without a limit it follows the ball down
    /// for ever once the last item is gone, and the ball gets ever faster.
    float GridInPlayLowestY0 = -Engine::Infinity;

    static void Describe(Engine::Fields<ZepGame>& fields);

    ZepGameHandler* Handler() const { return mHandler; }
    void SetHandler(const Engine::InterfaceHandle<ZepGameHandler>& handler) { mHandler = handler; }

    // The level (ZepGame.cpp).

    ZepLevel* Level() const { return mLevel; }
    /// Null, and a level without colours or size, leave the game empty.
    void LoadLevel(ZepLevel* level);
    void ResetLevel() { LoadLevel(Level()); }
    void DeleteLevel();
    /// `map` is laid out like ZepMap::Cells. Cells of one colour merge into rectangles, each as wide and then as high
    /// as it can be. Cells that are taken or outside the grid are skipped.
    void LoadItemsFromMap(std::span<const char> map, const Engine::Vec2i& mapSize,
                          const Engine::Vec2i& mapOffsetInGrid);
    /// Rebuilds the dirty visuals and places everything.
    void RefreshLevel();
    void ClickAt(const Engine::Vec2& /*position*/) {}

    // The window that is in play, in cells (ZepGame.cpp).

    float GridInPlayX0() const { return mGridInPlayX0; }
    float GridInPlayY1() const { return mGridInPlayY1; }
    float GridInPlayWidth() const { return mGridInPlayWidth; }
    float GridInPlayHeight() const { return mGridInPlayHeight; }
    /// At the frame's aspect ratio.
    float GridInPlayHeightReal() const { return mGridInPlayHeightReal; }
    /// Steers the ball by the pointer and scrolls the window.
    void ProcessPROTO(float time);
    void FitLevelIntoFrame(const Engine::Vec3& framePos, const Engine::Quat& frameRotation, float frameScale,
                           const Engine::Rect& frameLocalArea);

    // The grid and its items (ZepGameItems.cpp). Outside the grid reads give null and writes are dropped.

    const Engine::Vec2i& GridSize() const { return mGridSize; }
    int GridWidth() const { return mGridSize.x; }
    int GridHeight() const { return mGridSize.y; }
    std::span<const Engine::Handle<ZepItem>> GridItems() const { return mGridItems; }
    bool isValidAt(int x, int y) const { return x >= 0 && x < GridWidth() && y >= 0 && y < GridHeight(); }
    bool isValidAt(const Engine::Vec2i& cell) const { return isValidAt(cell.x, cell.y); }
    /// The index into GridItems, or -1.
    int GetOffsetAt(int x, int y) const { return isValidAt(x, y) ? x + y * GridWidth() : -1; }
    int GetOffsetAt(const Engine::Vec2i& cell) const { return GetOffsetAt(cell.x, cell.y); }
    ZepItem* GetItemAt(int x, int y) const;
    ZepItem* GetItemAt(const Engine::Vec2i& cell) const { return GetItemAt(cell.x, cell.y); }
    void SetItemAt(int x, int y, ZepItem* item);
    void SetItemAt(const Engine::Vec2i& cell, ZepItem* item) { SetItemAt(cell.x, cell.y, item); }

    /// In the order of creation.
    std::span<const Engine::Handle<ZepItem>> Items() const { return mItems; }
    ZepItem& ItemNew(std::string name);
    /// In game, its cells are cleared and the items above it fall.
    void ItemDelete(ZepItem* item, bool isInGame);
    /// Also lifts a ball that is lower than the item's top edge, wherever the ball is.
    void InsertItemToMap(ZepItem& item);
    void RemoveItemFromMap(const ZepItem& item) { FillCells(item, nullptr); }

    /// Moves the falling items; those that land match their neighbours.
    void ItemProcessAll(float time);
    /// Deletes the item together with those of its colour below and beside it, when there are any.
    void CheckTouchingSameColoured(ZepItem& item);
    void CheckItemAboveMoveDownOnMap(const ZepItem& item);
    void CheckItemMoveDownOnMap(ZepItem& item);

    /// The item that reaches highest in some columns, the last of equals. Without a width, up to the grid's right edge.
    ZepItem* GetTopItem(int x, int width) const;
    /// From left to right, the items that show at least `topSize` columns to the sky. An empty column beside one counts
    /// as two of its own.
    std::vector<ZepItem*> GetTopItems(int topSize, bool isInPlayOnly) const;
    /// Their colours, each once; NoColour can be among them.
    std::vector<int> GetTopColours(int topSize, bool isInPlayOnly) const;

    // The ball (ZepGamePlayer.cpp).

    ZepPlayer* Player() const { return mPlayer; }
    ZepPlayer& PlayerNew(std::string name);
    void PlayerDelete(ZepPlayer* player);
    void PlayerProcessAll(float time);
    /// What the ball would touch with its centre at (x, y). Corners count only when no face or border is touched. An
    /// item that holds the centre touches on the side of its face nearest to the centre.
    HitSides PlayerGetTouchingItemOrBorder(ZepItem*& hitItemOnBottom, const ZepPlayer& player, float x, float y) const;
    /// The highest item within the ball's reach of `posX`.
    ZepItem* PlayerGetTopItem(const ZepPlayer& player, float posX) const;

protected:
    void OnComponentIsLoaded() override;
    void OnFrame(float seconds) override;

private:
    /// How far the ball gets on a straight way, and what stops it.
    struct Sweep {
        Engine::Vec2 Free;
        HitSides Sides = no;
        ZepItem* Bottom = nullptr;
    };

    void CreateGrid(const ZepLevel& level, const Engine::Vec2i& mapSize);
    void ItemSetNextOutfit(ZepItem& item);
    void PlayerSetNextOutfit(ZepPlayer& player);
    void RefreshPlayer();
    void SteerPlayer(ZepPlayer& player);
    void ScrollWindow(const ZepPlayer& player, float time);

    void FillCells(const ZepItem& item, ZepItem* content);
    bool IsRowFreeFor(const ZepItem& item, int y) const;
    /// The first item from row `y1` - 1 down to row `y0`.
    ZepItem* TopOfColumn(int x, int y0, int y1) const;
    template <class Visit>
    void ForEachTopItem(int topSize, bool isInPlayOnly, const Visit& visit) const;
    void CollectTopColours(int topSize, bool isInPlayOnly, std::vector<int>& colours) const;

    HitSides BorderAt(int x, int y) const;
    Sweep SweepPlayer(const ZepPlayer& player, const Engine::Vec2& from, const Engine::Vec2& to) const;
    /// Gives the item that the ball came down on, or null.
    ZepItem* MovePlayer(ZepPlayer& player, float time);
    bool IsPlayerInsideItem(const ZepPlayer& player) const;
    float JumpSpeed(const ZepPlayer& player) const;
    void ChoosePlayerColour(ZepPlayer& player);

    Engine::InterfaceHandle<ZepGameHandler> mHandler;
    Engine::Handle<ZepLevel> mLevel;
    Engine::Handle<ZepPlayer> mPlayer;
    std::vector<Engine::Handle<ZepItem>> mItems;
    std::vector<Engine::Handle<ZepItem>> mGridItems;
    Engine::Vec2i mGridSize;

    float mGridInPlayX0 = 0;
    float mGridInPlayY1 = 0;
    float mGridInPlayWidth = 0;
    float mGridInPlayHeight = 0;
    float mGridInPlayHeightReal = 0;

    std::vector<int> mTopColours;  ///< Refilled in every frame, and kept for its capacity.
};

}  // namespace Zep

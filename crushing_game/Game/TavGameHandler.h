#pragma once

namespace Tav {

/// Whoever shows the game: it is told of every result as it happens. The calls come from the middle of a pass over the
/// items, so a handler only notes them, and loads or deletes levels and items at another time.
class TavGameHandler {
public:
    /// After a level has loaded, and at the end of every frame's work.
    virtual void OnRefreshingGameContainer() = 0;
    /// After every processing pass: all targets present, those still in play, and those collected.
    virtual void OnTargetIsRefreshing(int allTargetCount, int validTargetCount, int readyTargetCount) = 0;
    virtual void OnScoreIsRefreshing(int score) = 0;
    /// `counter` balls are in stock.
    virtual void OnCrusherBallsIsRefreshing(int counter) = 0;
    /// A ball has arrived, whether or not it crushed anything.
    virtual void OnCrushDestroyed() = 0;

protected:
    ~TavGameHandler() = default;
};

}  // namespace Tav

#pragma once

namespace Zep {

/// Whoever shows the game.
class ZepGameHandler {
public:
    /// A level was loaded or its window has scrolled: time to call ZepGame::FitLevelIntoFrame.
    virtual void OnRefreshingGameContainer() = 0;

protected:
    ~ZepGameHandler() = default;
};

}  // namespace Zep

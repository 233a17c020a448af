#pragma once

#include "framework/Panel/ActionMachine.h"
#include "framework/Panel/PagePanel.h"

namespace Zep {

class ZepGame;
class ZepLevel;
class ZepLevelFrameLayer;
class ZepLevelGameLayer;

enum class ZepLevelPageActions { Inactive, LoadLevel, DeleteLevel };

/// The page of one level. All of them share the one game: the level is built while its page opens, and deleted when
/// that has closed.
class ZepLevelPage : public Corvand::Panel::PagePanel, public Corvand::Panel::ActionMachine<ZepLevelPageActions> {
public:
    Corvand::Panel::PanelLink BGLayer;
    Corvand::Panel::PanelLink LevelLayer;
    Corvand::Panel::PanelLink MenuPage;
    Engine::Handle<ZepLevel> Level;  ///< The one on this object, when empty.

    static void Describe(Engine::Fields<ZepLevelPage>& fields);

    /// Null while the layer is not linked.
    ZepLevelFrameLayer* FrameLayer() const;
    ZepLevelGameLayer* GameLayer() const;
    /// Throws without a game layer, or when that has no game.
    ZepGame& Game() const;

    void OnEvent(Panel* sender, const Event* e) override;

protected:
    void RegisterLinks() override;
    void ProcessLoadingStatus(bool isFirst, float time) override;
    void ProcessOpeningStatus(bool isFirst, float time) override;
    void ProcessActiveStatus(bool isFirst, float time) override;
    void ProcessClosingReadyStatus(bool isFirst, float time) override;
    void OnAction(Actions action, bool isFirst) override;
};

}  // namespace Zep

#pragma once

#include <string>

#include "engine/Scene/Scene.h"
#include "framework/Panel/Panel.h"

namespace Tav {

/// What the layers tell the pages. There is one instance of each event: a sender writes its payload and sends it at
/// once, and a receiver reads it during the call.
struct TavUIEvents {
    using Event = Corvand::Panel::Panel::Event;

    struct EventOKSelected : Event {};
    struct EventCancelSelected : Event {};
    struct EventPlaySelected : Event {
        int LevelIndex = 0;
    };
    struct EventMenuSelected : Event {};
    struct EventBackSelected : Event {};
    struct EventForwardSelected : Event {};
    struct EventProfileSelected : Event {};
    struct EventOptionsSelected : Event {};
    struct EventReplaySelected : Event {};
    struct EventNextSelected : Event {};
    struct EventCrushDestroyed : Event {};
    struct EventTargetIsRefreshing : Event {
        int AllTargetCount = 0;
        int ValidTargetCount = 0;
        int ReadyTargetCount = 0;
    };
    struct EventScoreIsRefreshing : Event {
        int Score = 0;
    };
    struct EventCrusherBallsIsRefreshing : Event {
        int Counter = 0;
    };
    struct EventPrivacyPolicyRequested : Event {};
    struct EventConsentInfoRequested : Event {
        std::string Layer;  ///< The information layer to show, by its name; empty: the consent page's own.
    };
    struct EventServicesInfoRequested : Event {};
    struct EventLinkOpened : Event {
        std::string link;
    };

    EventOKSelected cEventOKSelected;
    EventCancelSelected cEventCancelSelected;
    EventPlaySelected cEventPlaySelected;
    EventMenuSelected cEventMenuSelected;
    EventBackSelected cEventBackSelected;
    EventForwardSelected cEventForwardSelected;
    EventProfileSelected cEventProfileSelected;
    EventOptionsSelected cEventOptionsSelected;
    EventReplaySelected cEventReplaySelected;
    EventNextSelected cEventNextSelected;
    EventCrushDestroyed cEventCrushDestroyed;
    EventTargetIsRefreshing cEventTargetIsRefreshing;
    EventScoreIsRefreshing cEventScoreIsRefreshing;
    EventCrusherBallsIsRefreshing cEventCrusherBallsIsRefreshing;
    EventPrivacyPolicyRequested cEventPrivacyPolicyRequested;
    EventConsentInfoRequested cEventConsentInfoRequested;
    EventServicesInfoRequested cEventServicesInfoRequested;
    EventLinkOpened cEventLinkOpened;

    static TavUIEvents& Shared() { return Engine::Scene::Current().Shared<TavUIEvents>(); }
};

}  // namespace Tav

#pragma once

#include "engine/Scene/Scene.h"
#include "framework/Panel/Panel.h"

namespace Zep {

/// What the game's layers tell their pages. There is one instance of each event, and a sender writes its payload just
/// before sending it.
struct UIEvents {
    using Event = Corvand::Panel::Panel::Event;

    struct EventOKSelected : Event {};
    struct EventCancelSelected : Event {};
    struct EventPlaySelected : Event {
        int LevelIndex = 0;  ///< From 1.
    };
    struct EventMenuSelected : Event {};
    struct EventBackSelected : Event {};
    struct EventForwardSelected : Event {};
    struct EventProfileSelected : Event {};
    struct EventOptionsSelected : Event {};
    struct EventResetSelected : Event {};
    struct EventCollectibleChanged : Event {
        int counter = 0;
        int allNumber = 0;
    };

    EventOKSelected cEventOKSelected;
    EventCancelSelected cEventCancelSelected;
    EventPlaySelected cEventPlaySelected;
    EventMenuSelected cEventMenuSelected;
    EventBackSelected cEventBackSelected;
    EventForwardSelected cEventForwardSelected;
    EventProfileSelected cEventProfileSelected;
    EventOptionsSelected cEventOptionsSelected;
    EventResetSelected cEventResetSelected;
    EventCollectibleChanged cEventCollectibleChanged;

    static UIEvents& Shared() { return Engine::Scene::Current().Shared<UIEvents>(); }
};

}  // namespace Zep

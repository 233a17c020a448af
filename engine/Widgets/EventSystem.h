#pragma once

#include "engine/Scene/Component.h"

namespace Engine {

/// A scene's settings for pressing widgets. Without one, the defaults hold.
class EventSystem final : public Component {
public:
    static constexpr int DefaultDragThreshold = 10;

    /// Pixels. A press that slips off its control still clicks, as long as it is no farther from where it began.
    int DragThreshold = DefaultDragThreshold;

    /// The pointer is on a control or on an image that takes presses. To learn whether a widget took the present
    /// press, wherever the pointer has gone since, ask Input.
    static bool IsPointerOverWidget();
    /// The same for any finger, not just the first one, which is also the pointer.
    static bool IsFingerOverWidget();

    static void Describe(Fields<EventSystem>& fields);

protected:
    void OnEnable() override;
};

}  // namespace Engine

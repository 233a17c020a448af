#pragma once

#include <span>
#include <vector>

#include "engine/Input/Key.h"
#include "framework/Visuals/Cameras/CommonTouch.h"

namespace Corvand::Visuals {

/// Turns two fingers, or the two mouse buttons, into presses, drags and releases.
///
/// Positions are in touch units. The second touch takes over from the first, which goes up when the second goes down.
/// A release is reported in the frame after the device's; a press that began over a widget is not reported at all.
class TouchModel {
public:
    bool IsTouch() const;
    bool IsMouse() const { return !IsTouch(); }

    bool Touch1IsTouching() const { return mTouch1.Record.IsTouching(); }
    bool Touch1IsDown() const { return mTouch1.WasDown; }
    bool Touch1DownIsHappened() const { return mTouch1.DownIsHappened; }
    bool Touch1UpIsHappened() const { return mTouch1.UpIsHappened; }
    Engine::Vec2 Touch1FirstPos() const { return mTouch1.FirstPos; }
    Engine::Vec2 Touch1Pos() const { return mTouch1.LastPos; }
    /// Since the press began, times the move ratio.
    Engine::Vec2 Touch1Move() const { return mTouch1.MovePos; }
    void SetTouch1Move(const Engine::Vec2& move) { mTouch1.MovePos = move; }

    bool Touch2IsTouching() const { return mTouch2.Record.IsTouching(); }
    bool Touch2IsDown() const { return mTouch2.WasDown; }
    bool Touch2DownIsHappened() const { return mTouch2.DownIsHappened; }
    bool Touch2UpIsHappened() const { return mTouch2.UpIsHappened; }
    Engine::Vec2 Touch2FirstPos() const { return mTouch2.FirstPos; }
    Engine::Vec2 Touch2Pos() const { return mTouch2.LastPos; }
    Engine::Vec2 Touch2Move() const { return mTouch2.MovePos; }
    void SetTouch2Move(const Engine::Vec2& move) { mTouch2.MovePos = move; }

    void SetMoveRatioForTouch(float ratio) { mMoveRatioForTouch = ratio; }
    void SetMoveRatioForMouse(float ratio) { mMoveRatioForMouse = ratio; }
    /// While the key is held, Touch1Move() is this move; of several keys the one given last wins. Throws for a key
    /// that has a move already.
    void SetMoveForKey(Engine::Key key, const Engine::Vec2& move);

protected:
    ~TouchModel() = default;

    /// Takes in this frame's input. Answers false when a press or release happened that belongs to the widgets.
    bool ReadTouches(float pixelsPerUnit, bool isOverInterface);

private:
    struct Slot {
        CommonTouch Record;
        bool WasDown = false;
        bool DownIsHappened = false;
        bool UpIsHappened = false;
        Engine::Vec2 FirstPos;
        Engine::Vec2 LastPos;
        Engine::Vec2 MovePos;
    };

    struct KeyMove {
        Engine::Key Key;
        Engine::Vec2 Move;
    };

    void ReadDevice();
    void ReadFingers(std::span<const Engine::Touch> touches);
    bool TryPress(Slot& slot, bool isOverInterface);
    void Release(Slot& slot) const;
    void Follow(Slot& slot, float pixelsPerUnit) const;
    void ApplyHeldKeys();

    Slot mTouch1;
    Slot mTouch2;
    bool mIsDownHandledByInterface = false;
    float mMoveRatioForTouch = 1;
    float mMoveRatioForMouse = 1;
    std::vector<KeyMove> mKeyMoves;
};

}  // namespace Corvand::Visuals

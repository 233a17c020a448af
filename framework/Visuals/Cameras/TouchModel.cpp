#include "framework/Visuals/Cameras/TouchModel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Core/EnumNames.h"
#include "engine/Core/Error.h"
#include "engine/Device/Device.h"

namespace Corvand::Visuals {

using Engine::Device;
using TouchPhases = CommonTouch::TouchPhases;

bool TouchModel::IsTouch() const {
    return Device::Current().IsMobile();
}

void TouchModel::SetMoveForKey(Engine::Key key, const Engine::Vec2& move) {
    if (std::ranges::find(mKeyMoves, key, &KeyMove::Key) != mKeyMoves.end()) {
        throw Engine::Error(fmt::format("PureCamera::SetMoveForKey: This key has a move already:{}", EnumName(key)));
    }
    mKeyMoves.push_back({key, move});
}

bool TouchModel::ReadTouches(float pixelsPerUnit, bool isOverInterface) {
    ReadDevice();
    for (Slot* slot : {&mTouch1, &mTouch2}) {
        slot->DownIsHappened = slot->UpIsHappened = false;
        if (slot->Record.IsTouchingBegan()) slot->WasDown = false;
        if (slot->Record.IsTouchingEnded()) slot->WasDown = true;
    }

    if (Touch2IsTouching()) {
        if (TryPress(mTouch2, isOverInterface)) {
            for (Slot* slot : {&mTouch1, &mTouch2}) slot->FirstPos = slot->Record.Position / pixelsPerUnit;
        }
        Release(mTouch1);
        if (IsTouch()) Follow(mTouch1, pixelsPerUnit);
        Follow(mTouch2, pixelsPerUnit);
    } else if (Touch1IsTouching()) {
        if (TryPress(mTouch1, isOverInterface)) mTouch1.FirstPos = mTouch1.Record.Position / pixelsPerUnit;
        Release(mTouch2);
        Follow(mTouch1, pixelsPerUnit);
    } else {
        if (mTouch1.Record.Phase == TouchPhases::Over) Follow(mTouch1, pixelsPerUnit);
        for (Slot* slot : {&mTouch1, &mTouch2}) {
            if (isOverInterface) slot->WasDown = false;
            Release(*slot);
        }
    }
    ApplyHeldKeys();

    const bool hasEvent =
        mTouch1.DownIsHappened || mTouch1.UpIsHappened || mTouch2.DownIsHappened || mTouch2.UpIsHappened;
    const bool isForInterface = hasEvent && (isOverInterface || mIsDownHandledByInterface);
    if (!Touch1IsTouching() && !Touch2IsTouching()) mIsDownHandledByInterface = false;
    return !isForInterface;
}

void TouchModel::ReadDevice() {
    for (CommonTouch* record : {&mTouch1.Record, &mTouch2.Record}) {
        if (record->Phase == TouchPhases::Ended || record->Phase == TouchPhases::Canceled) record->Clear();
    }
    if (IsTouch()) {
        ReadFingers(Device::Current().Input().Touches());
    } else {
        mTouch1.Record.SetMouse(0);
        mTouch2.Record.SetMouse(1);
    }
}

void TouchModel::ReadFingers(std::span<const Engine::Touch> touches) {
    CommonTouch& first = mTouch1.Record;
    CommonTouch& second = mTouch2.Record;
    if (touches.size() >= 2) {
        // A finger keeps its record, in whatever order the device lists the two.
        const bool isSwapped = (first.IsTouching() && first.FingerId == touches[1].FingerId) ||
                               (second.IsTouching() && second.FingerId == touches[0].FingerId);
        first.SetTouch(touches[isSwapped ? 1 : 0]);
        second.SetTouch(touches[isSwapped ? 0 : 1]);
        return;
    }
    second.Clear();
    if (touches.empty()) {
        first.Clear();
    } else {
        first.SetTouch(touches[0]);
    }
}

bool TouchModel::TryPress(Slot& slot, bool isOverInterface) {
    if (slot.WasDown) return false;
    if (isOverInterface) mIsDownHandledByInterface = true;
    if (mIsDownHandledByInterface) return false;

    slot.WasDown = slot.DownIsHappened = true;
    mTouch1.MovePos = mTouch2.MovePos = {};
    return true;
}

void TouchModel::Release(Slot& slot) const {
    slot.UpIsHappened = slot.WasDown && !mIsDownHandledByInterface;
    slot.WasDown = false;
}

void TouchModel::Follow(Slot& slot, float pixelsPerUnit) const {
    slot.LastPos = slot.Record.Position / pixelsPerUnit;
    slot.MovePos += slot.Record.DeltaPosition / pixelsPerUnit * (IsTouch() ? mMoveRatioForTouch : mMoveRatioForMouse);
}

void TouchModel::ApplyHeldKeys() {
    for (const KeyMove& entry : mKeyMoves) {
        if (Device::Current().Input().Button(entry.Key).IsHeld) mTouch1.MovePos = entry.Move;
    }
}

}  // namespace Corvand::Visuals

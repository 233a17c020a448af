#pragma once

#include <optional>

#include "framework/Visuals/Interactors/ColliderInteractor.h"

namespace Samples {

/// A touchable sprite that swells under the mouse, follows a drag, and turns a little at each of its keys.
class Draggable : public Corvand::Visuals::ColliderInteractor {
protected:
    void OnComponentIsLoaded() override { mRestScale = GetTransform().LocalScale(); }

    bool OnColliderInteractorIsOverOn(const Engine::Vec3&, bool isOver, int level) override {
        GetTransform().SetLocalScale(mRestScale * (isOver && level == 0 ? 1.15f : 1));
        return isOver;
    }

    bool OnColliderInteractorIsPressedOn(const Engine::Vec3& position) override {
        mGrip = GetTransform().Position() - position;
        return true;
    }

    bool OnColliderInteractorIsDraggingOn(const Engine::Vec3& position, bool) override {
        if (mGrip) GetTransform().SetPosition(position + *mGrip);
        return mGrip.has_value();
    }

    void OnColliderInteractorIsCancelledOn() override { mGrip.reset(); }

    bool OnColliderInteractorIsKeyDown(Engine::Key) override {
        GetTransform().SetLocalEulerAngles(GetTransform().LocalEulerAngles() + Engine::Vec3(0, 0, 15));
        return true;
    }

private:
    Engine::Vec3 mRestScale;
    std::optional<Engine::Vec3> mGrip;  ///< From the pointer to the object, while it is held.
};

}  // namespace Samples

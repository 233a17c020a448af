#pragma once

namespace Corvand::Panel {

/// The flow of a page or a layer: one current action out of an enumeration that has Inactive, and the time spent in
/// it. The panel derives from this too, does each action's work in OnAction, and steps it from its status hooks.
template <class ActionEnum>
class ActionMachine {
public:
    using Actions = ActionEnum;

    Actions Action() const { return mAction; }
    /// Seconds in the current action; the step that entered it does not count.
    float ActionTimer() const { return mActionTimer; }

    /// Back to Inactive, without any work.
    virtual void LoadAction() {
        mAction = Actions::Inactive;
        mActionTimer = 0;
    }

    void ProcessAction(float time) { ProcessAction(mAction, time); }

    /// Enters `newAction`, or continues it when it is the current one. Every action that the work moves to is entered
    /// in the same call, until one stays.
    void ProcessAction(Actions newAction, float time) {
        bool isFirst = newAction != mAction;
        mAction = newAction;
        do {
            const Actions current = mAction;
            mActionTimer = isFirst ? 0 : mActionTimer + time;
            OnAction(current, isFirst);
            isFirst = mAction != current;
        } while (isFirst);
    }

protected:
    ~ActionMachine() = default;

    /// The work of one step of `action`; `isFirst` on entering it.
    virtual void OnAction(Actions /*action*/, bool /*isFirst*/) {}

    /// For OnAction: `next` is entered as soon as it returns.
    void MoveTo(Actions next) { mAction = next; }
    void RestartActionTimer() { mActionTimer = 0; }

private:
    Actions mAction = Actions::Inactive;
    float mActionTimer = 0;
};

}  // namespace Corvand::Panel

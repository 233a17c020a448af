#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace Engine {

/// What a routine can co_await.
enum class Until {
    NextFrame,   ///< After the next frame's per-frame calls.
    EndOfFrame,  ///< After drawing.
};

/// A function that runs across frames; give it to Component::StartRoutine. Its parameters should be values, since it
/// outlives its caller.
///
///     Routine Lamp::Blink() { SetLit(true); co_await Until::NextFrame; SetLit(false); }
class Routine {
public:
    struct promise_type {
        Until Awaited = Until::NextFrame;
        std::exception_ptr Failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Until moment) {
            Awaited = moment;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : mCoroutine(std::exchange(other.mCoroutine, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (mCoroutine) mCoroutine.destroy();
    }

    bool IsDone() const { return mCoroutine.done(); }
    Until Awaited() const { return mCoroutine.promise().Awaited; }

    /// Runs up to the next co_await or the end, and passes on an exception.
    void Resume() {
        mCoroutine.resume();
        if (mCoroutine.promise().Failure) std::rethrow_exception(mCoroutine.promise().Failure);
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : mCoroutine(coroutine) {}

    std::coroutine_handle<promise_type> mCoroutine;
};

}  // namespace Engine

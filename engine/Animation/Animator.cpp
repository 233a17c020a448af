/*
 * Each step uses up the delay, advances the time, follows a finished clip to its next state, then
 * follows transitions and writes the pose. Enter is the one way to change state and restarts the
 * clock. Writing a pose can switch this very animator off, which calls OnDisable and so Enter(0);
 * the order of the steps allows for that.
 */
#include "engine/Animation/Animator.h"

#include <algorithm>

#include "engine/Animation/AnimationSystem.h"
#include "engine/Core/Log.h"
#include "engine/Scene/Scene.h"

namespace Engine {

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("States", &Animator::Graph, &Animator::SetGraph);
    fields.Add("Delay", &Animator::Delay);
    fields.AddOperation("Play", &Animator::Play);
}

void Animator::SetGraph(std::shared_ptr<AnimationGraph> graph) {
    mGraph = std::move(graph);
    // Targets are indexed by the state and track of the old graph, so they must not outlive it.
    mTargets.clear();
    Enter(0);
}

bool Animator::GetBool(std::string_view parameter) const {
    const auto found = mParameters.find(parameter);
    return found != mParameters.end() && found->second;
}

void Animator::SetBool(std::string_view parameter, bool value) {
    if (const auto found = mParameters.find(parameter); found != mParameters.end()) {
        found->second = value;
    } else {
        mParameters.emplace(parameter, value);
    }
}

void Animator::Play(std::string_view stateName) {
    const std::optional<std::size_t> index = mGraph ? mGraph->FindState(stateName) : std::nullopt;
    if (!index) return Log::Warning(GetObject().Path() + " has no animator state '" + std::string(stateName) + "'");
    Enter(*index);
    // Only Play and enabling start the delay; states reached by Then or a transition begin without
    // one.
    mDelayLeft = Delay;
}

AnimatorState Animator::CurrentState() const {
    if (!mGraph) return {};
    // The time of a looping state is not wrapped, so 5 seconds into a clip of 2 gives 2.5.
    return {State().Name, State().Length, static_cast<float>(mTime / State().Length), State().IsLooping};
}

void Animator::OnBake() {
    // Only so that a misspelt track is reported when its file is read.
    if (mGraph) FindTargets();
    mTargets.clear();
}

void Animator::OnEnable() {
    mDelayLeft = Delay;
    GetScene().System<AnimationSystem>().Animators.Join(*this);
}

void Animator::OnDisable() {
    GetScene().System<AnimationSystem>().Animators.Leave(*this);
    Enter(0);
}

void Animator::Step(float seconds) {
    // Clips that switch each other's objects on would otherwise keep one frame going for ever.
    const std::int64_t frame = GetScene().Time().FrameCount;
    if (!mGraph || std::exchange(mLastSteppedFrame, frame) == frame) return;

    // Only the rest of the step counts as playing time: with 0.01 of delay left, a step of 0.016
    // advances the clip by 0.006.
    const float held = Clamp(mDelayLeft, 0.0f, seconds);
    mDelayLeft -= held;
    mTime += seconds - held;

    if (const AnimationGraph::State& ending = State(); ending.Then && mTime >= ending.Length) {
        const double surplus = mTime - ending.Length;
        // The step may jump past the end, so the last pose is written first. At 0.52 in a clip of
        // 0.5, it poses at 0.5 and the next state starts at 0.02.
        Pose(ending.Length);
        // The pose may have disabled this animator, which put it back in the first state; entering
        // the next one would undo that.
        if (!IsRunning()) return;
        Enter(*ending.Then);
        mTime = surplus;
    }
    FollowTransitions();
    // A clip at rest is not written again, so other code can change those fields until a state is
    // entered.
    if (mIsAtRest) return;

    // Set before posing, because a pose that disables the animator clears the flag through Enter,
    // and a later write would leave the first state at rest.
    mIsAtRest = !State().IsLooping && mTime >= State().Length;
    Pose(State().IsLooping ? std::fmod(mTime, State().Length) : std::min<double>(mTime, State().Length));
}

void Animator::Enter(std::size_t stateIndex) {
    mStateIndex = stateIndex;
    mTime = 0;
    mIsAtRest = false;
}

void Animator::FollowTransitions() {
    const auto holds = [this](const AnimationGraph::Transition& transition) {
        // A parameter that was never set reads as false, so an Unless transition on it holds.
        return GetBool(transition.Parameter) == transition.WantedValue;
    };
    // A chain of transitions is followed at once; the limit ends one that runs in a circle.
    for (std::size_t hops = 0; hops < mGraph->States().size(); ++hops) {
        const auto taken = std::ranges::find_if(State().Transitions, holds);
        if (taken == State().Transitions.end()) return;
        Enter(taken->To);
    }
}

void Animator::FindTargets() {
    std::vector<std::vector<Track::Target>> targets;
    for (const AnimationGraph::State& state : mGraph->States()) {
        auto& ofState = targets.emplace_back();
        for (const Track& track : state.Tracks) ofState.push_back(track.FindTarget(GetObject()));
    }
    mTargets = std::move(targets);
}

void Animator::Pose(double time) {
    // A graph has at least one state, so the list is no longer empty once the targets are found.
    if (mTargets.empty()) FindTargets();
    // A track may switch this very object off, which changes the state under the loop.
    const std::size_t stateIndex = mStateIndex;
    const std::vector<Track>& tracks = State().Tracks;
    for (std::size_t i = 0; i < tracks.size(); ++i) tracks[i].Apply(mTargets[stateIndex][i], static_cast<float>(time));
}

}  // namespace Engine

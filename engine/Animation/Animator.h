#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Animation/AnimationGraph.h"
#include "engine/Scene/Component.h"

namespace Engine {

/// What an animator is playing. An animator without states answers with these defaults.
struct AnimatorState {
    std::string_view Name;     ///< Valid for as long as the animator keeps its graph.
    float Length = 0;          ///< Seconds of one play.
    float NormalizedTime = 0;  ///< Counted in plays; it goes on rising after the first.
    bool IsLooping = false;
};

/// Plays the states of an AnimationGraph on its object and those below it, after each frame's per-frame calls.
/// When it stops running it goes back to the first state, and keeps its parameters.
class Animator : public Component {
public:
    float Delay = 0;  ///< Seconds for which each start holds its first pose, to stagger animators that share a graph.

    /// "States" in scene files: the name of an entry of Animations, or the states in place.
    const std::shared_ptr<AnimationGraph>& Graph() const { return mGraph; }
    void SetGraph(std::shared_ptr<AnimationGraph> graph);

    /// False until it is set. Transitions read the parameters at the next step.
    bool GetBool(std::string_view parameter) const;
    void SetBool(std::string_view parameter, bool value);

    /// Starts the state from its beginning, even when it is playing already. An unknown name is a warning.
    void Play(std::string_view stateName);
    AnimatorState CurrentState() const;

    static void Describe(Fields<Animator>& fields);

protected:
    void OnBake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;

    const AnimationGraph::State& State() const { return mGraph->States()[mStateIndex]; }
    void Step(float seconds);
    void Enter(std::size_t stateIndex);
    void FollowTransitions();
    void FindTargets();
    void Pose(double time);

    std::shared_ptr<AnimationGraph> mGraph;
    std::vector<std::vector<Track::Target>> mTargets;  ///< By state and track; empty until first needed.
    std::map<std::string, bool, std::less<>> mParameters;
    std::size_t mStateIndex = 0;
    double mTime = 0;  ///< Seconds in the state.
    float mDelayLeft = 0;
    bool mIsAtRest = false;  ///< The clip has ended and its last pose is written.
    std::int64_t mLastSteppedFrame = -1;
};

}  // namespace Engine

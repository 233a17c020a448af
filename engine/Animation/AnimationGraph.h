#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Animation/Track.h"
#include "engine/Scene/Asset.h"

namespace Engine {

/// The states of an animator with their clips and transitions; docs/animation.md has the format.
class AnimationGraph : public Asset {
public:
    struct Transition {
        std::string Parameter;
        bool WantedValue = true;
        std::size_t To = 0;
    };

    struct State {
        std::string Name;
        float Length = 1;  ///< Seconds, above 0.
        bool IsLooping = false;
        std::vector<Track> Tracks;
        std::vector<Transition> Transitions;  ///< The first one that holds is taken.
        std::optional<std::size_t> Then;      ///< Follows when the clip has played once.
    };

    static constexpr std::string_view AssetFolder = "Animations";
    static std::shared_ptr<AnimationGraph> FromData(const DataNode& data, const FieldReader& reader);

    /// Never empty; an animator starts in the first.
    const std::vector<State>& States() const { return mStates; }
    std::optional<std::size_t> FindState(std::string_view name) const;

private:
    void ReadState(State& state, const DataNode& data, const FieldReader& reader) const;
    std::size_t ReadStateName(const DataNode& node) const;

    std::vector<State> mStates;
};

}  // namespace Engine

/*
 * Builds a graph in two passes over the same map: first the names of all states, then their
 * contents. Transitions are stored as indices into the state list, so playing needs no search by
 * name.
 */
#include "engine/Animation/AnimationGraph.h"

namespace Engine {

std::shared_ptr<AnimationGraph> AnimationGraph::FromData(const DataNode& data, const FieldReader& reader) {
    const auto entries = data.AsMap();
    if (entries.empty()) data.FailExpecting("at least one state");

    auto graph = std::make_shared<AnimationGraph>();
    // All names must be in place before any state is read, since a state may lead to one that
    // stands later in the file.
    for (const DataNode& entry : entries) graph->mStates.push_back({.Name = entry.Key()});
    for (std::size_t i = 0; i < entries.size(); ++i) graph->ReadState(graph->mStates[i], entries[i], reader);
    return graph;
}

std::optional<std::size_t> AnimationGraph::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < mStates.size(); ++i) {
        if (mStates[i].Name == name) return i;
    }
    return std::nullopt;
}

void AnimationGraph::ReadState(State& state, const DataNode& data, const FieldReader& reader) const {
    float lastKeyTime = 0;
    for (const DataNode& entry : data.AsMap()) {
        const std::string& key = entry.Key();
        // A dot marks a track, such as Component.Field; the other keys are settings of the state.
        if (key.find('.') != std::string::npos) {
            lastKeyTime = std::max(lastKeyTime, state.Tracks.emplace_back(entry, reader).EndTime());
        } else if (key == "When" || key == "Unless") {
            // Both kinds go into one list in file order, and that order is their priority.
            for (const DataNode& to : entry.AsMap()) {
                state.Transitions.push_back({to.Key(), key == "When", ReadStateName(to)});
            }
        } else if (key == "Then") {
            state.Then = ReadStateName(entry);
        } else if (key == "Loop") {
            state.IsLooping = entry.AsBool();
        } else if (key != "Length") {
            entry.Fail("a state has no '" + key + "'; it has Component.Field, Length, Loop, Then, When, Unless");
        }
    }

    // A given length wins over the keys. Otherwise tracks that end at 0.3 and 0.8 make the state
    // 0.8 seconds long, and one with only constant tracks keeps the default of 1.
    if (const DataNode* length = data.Find("Length")) {
        state.Length = length->AsFloat();
        if (state.Length <= 0) length->FailExpecting("a length above 0");
    } else if (lastKeyTime > 0) {
        state.Length = lastKeyTime;
    }
}

std::size_t AnimationGraph::ReadStateName(const DataNode& node) const {
    const std::optional<std::size_t> index = FindState(node.AsText());
    if (!index) node.Fail("there is no state '" + node.AsText() + "'");
    return *index;
}

}  // namespace Engine

#pragma once

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scene/ComponentType.h"

namespace Fuzzing {

/// Changes a scene file in ways that mostly leave it readable. Nearly every change of single bytes is refused by the
/// parser, long before a component sees it.
class SceneMutator {
public:
    SceneMutator();

    /// Every name of a component or a field, in libFuzzer's dictionary format.
    std::string Dictionary() const;

    void Mutate(std::string& file, unsigned seed);

private:
    /// Where "Name: {" stands in a file.
    struct Mention {
        const Engine::ComponentType* Type;
        std::size_t Begin;
        std::size_t End;
    };

    void ReplaceNumber(std::string& file);
    void AddField(std::string& file, const Mention& mention);
    void AddComponent(std::string& file, const Mention& neighbour);
    std::vector<Mention> FindMentions(std::string_view file) const;

    std::string AnyComponent();
    std::string AnyField(const Engine::ComponentType& type);

    template <class Choices>
    auto& OneOf(Choices& choices) {
        return choices[mRandom() % std::size(choices)];
    }

    std::vector<const Engine::ComponentType*> mTypes;
    std::minstd_rand mRandom;
};

}  // namespace Fuzzing

/*
 * Changes scene files in ways that keep much of their structure, so that more of them get past the
 * parser. The constructor collects the registered component types; Mutate finds where the file
 * mentions them and makes one edit, such as a new object, component, field or number. Dictionary
 * lists the same type and field names as text entries.
 */
#include "tests/Fuzzing/SceneMutator.h"

#include <set>

#include <fmt/format.h>

#include "tests/Fuzzing/SceneFileTarget.h"
#include "tests/Support/Stage.h"

namespace Fuzzing {
namespace {

// Ordinary values mixed with extreme ones: 1e-44 is below the smallest normal float, 3e38 is close
// to the largest, 1e19 is beyond a signed 64-bit integer, and the last two are the ends of a
// signed 32-bit one.
constexpr std::string_view Numbers[] = {"0",     "1",    "-1",    "2",          "3",          "0.5", "-7",
                                        "100",   "1e-5", "1e-20", "1e-44",      "70000",      "1e9", "1e19",
                                        "-1e19", "3e38", "-3e38", "2147483647", "-2147483648"};
constexpr std::string_view Flags[] = {"true", "false"};
constexpr std::string_view OtherValues[] = {
    "~",        ".",  "..",       "/",  "/A",   "/B",           "[., .]",
    "[/A, /B]", "{}", "[{}, {}]", "[]", "Cube", "[0, 0, 0, 0]", "[-1, 3e38, 1e19, 1]"};
constexpr std::string_view Poses[] = {"position", "scale"};
// The same two as in /A and /B above, so that such values can meet an added object.
constexpr std::string_view Names[] = {"A", "B"};

}  // namespace

SceneMutator::SceneMutator() {
    Testing::Stage stage;
    RegisterComponents(stage.Scene().Components());
    mTypes = stage.Scene().Components().Types();
}

std::string SceneMutator::Dictionary() const {
    // A set, since many types share field names and each entry is wanted once. It also keeps the
    // order steady.
    std::set<std::string> entries;
    for (const Engine::ComponentType* type : mTypes) {
        entries.insert(fmt::format("\"{}: {{}}\"", type->Name()));
        for (const auto& field : type->FieldList()) entries.insert(fmt::format("\"{}: \"", field->Name));
    }
    return fmt::format("{}\n", fmt::join(entries, "\n"));
}

void SceneMutator::Mutate(std::string& file, unsigned seed) {
    // Seeding on each call makes the outcome depend on the file and the seed, not on earlier
    // calls.
    mRandom.seed(seed);
    const std::vector<Mention> mentions = FindMentions(file);
    // Without a mention only a new object can be added, as cases 1 to 3 pick from the list.
    // Otherwise fields and numbers get two chances in six each. Mentions hold offsets into the
    // file, so they are stale after the first edit.
    switch (mentions.empty() ? 0 : mRandom() % 6) {
        case 0:
            file += fmt::format("\n  - {{ name: {}, {}: {}, {} }}", OneOf(Names), OneOf(Poses), OneOf(Numbers),
                                AnyComponent());
            break;
        case 1: return AddComponent(file, OneOf(mentions));
        case 2:
        case 3: return AddField(file, OneOf(mentions));
        default: return ReplaceNumber(file);
    }
}

void SceneMutator::ReplaceNumber(std::string& file) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 1; i < file.size(); ++i) {
        // Asking for a space or bracket in front passes over digits inside names, and also
        // negative numbers, whose digit follows a minus sign.
        if ((file[i - 1] == ' ' || file[i - 1] == '[') && file[i] >= '0' && file[i] <= '9') starts.push_back(i);
    }
    if (starts.empty()) return;
    const std::size_t start = OneOf(starts);
    // When the number runs to the end of the file, the search finds nothing and the huge length is
    // cut to what is left.
    file.replace(start, file.find_first_not_of("0123456789.e-", start) - start, OneOf(Numbers));
}

// The field goes in right behind the opening brace and brings its own comma, so fields already
// there can follow it.
void SceneMutator::AddField(std::string& file, const Mention& mention) {
    file.insert(mention.End, AnyField(*mention.Type));
}

void SceneMutator::AddComponent(std::string& file, const Mention& neighbour) {
    // On the first line the search finds nothing, and adding 1 to that wraps round to 0.
    const std::size_t lineStart = file.rfind('\n', neighbour.Begin) + 1;
    // An earlier brace on the line means a one-line object, where a comma parts the components.
    // Otherwise the new component takes the neighbour's position, and the neighbour moves to a new
    // line with the same indent.
    const bool isInBraces = file.find('{', lineStart) < neighbour.Begin;
    file.insert(neighbour.Begin,
                AnyComponent() + (isInBraces ? ", " : '\n' + std::string(neighbour.Begin - lineStart, ' ')));
}

std::vector<SceneMutator::Mention> SceneMutator::FindMentions(std::string_view file) const {
    constexpr std::string_view Opening = ": {";
    std::vector<Mention> mentions;
    for (std::size_t end = file.find(Opening); end != file.npos; end = file.find(Opening, end + 1)) {
        // The name runs from the last space, line break or brace up to the colon. Only an exact
        // match with a type counts, so other keys that open a brace are left out.
        const std::size_t begin = file.find_last_of(" \n{", end) + 1;
        for (const Engine::ComponentType* type : mTypes) {
            if (type->Name() == file.substr(begin, end - begin))
                mentions.push_back({type, begin, end + Opening.size()});
        }
    }
    return mentions;
}

std::string SceneMutator::AnyComponent() {
    const Engine::ComponentType& type = *OneOf(mTypes);
    return fmt::format("{}: {{{}}}", type.Name(), mRandom() % 2 == 0 ? AnyField(type) : "");
}

std::string SceneMutator::AnyField(const Engine::ComponentType& type) {
    const auto fields = type.FieldList();
    if (fields.empty()) return {};
    const Engine::Field& field = *OneOf(fields);
    // Names that start with Is get a flag. One in eight of the other number fields gets one too,
    // which tries a value of the wrong kind.
    const bool isFlag = field.Name.starts_with("Is") || mRandom() % 8 == 0;
    const std::string_view value = field.NumberCount == 0 ? OneOf(OtherValues) : isFlag ? OneOf(Flags) : OneOf(Numbers);
    return fmt::format(" {}: {},", field.Name, value);
}

}  // namespace Fuzzing

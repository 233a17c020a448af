#include "engine/Rendering/ShaderSource.h"

#include <algorithm>
#include <charconv>
#include <span>

#include <fmt/format.h>

#include "engine/Core/Error.h"

namespace Engine {
namespace {

using Words = std::vector<std::string_view>;
// Counts the main file too. It also limits how deeply includes can nest, since each level adds a
// file.
constexpr std::size_t MaxFiles = 64;

/// The words and numbers of a line, without its punctuation and its comment.
Words SplitWords(std::string_view line) {
    // Quotes, brackets and commas count as blanks, so "vec4 _Color = vec4(1, 0, 0, 1);" gives
    // vec4, _Color, vec4, 1, 0, 0 and 1.
    constexpr std::string_view Separators = " \t\r\"=(),;";
    line = line.substr(0, line.find("//"));
    Words words;
    for (std::size_t start = line.find_first_not_of(Separators); start != line.npos;) {
        const std::size_t end = line.find_first_of(Separators, start);
        words.push_back(line.substr(start, end - start));
        start = line.find_first_not_of(Separators, end);
    }
    return words;
}

// The whole word must be used up: as an int, "1.5" stops at the point and is refused.
template <class T>
T ParseNumber(std::string_view word) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) throw Error(fmt::format("'{}' is no number", word));
    return value;
}

template <NamedEnum E>
E ParseWord(std::string_view word) {
    if (const std::optional<E> value = ParseEnum<E>(word)) return *value;
    throw Error(fmt::format("'{}' is none of {}", word, fmt::join(NamesOf(E{}), ", ")));
}

int ParseQueue(std::string_view word) {
    if (word == "Opaque") return RenderQueue::Opaque;
    if (word == "Transparent") return RenderQueue::Transparent;
    return ParseNumber<int>(word);
}

/// -1 for a type that a property cannot have.
int ComponentsOf(std::string_view type) {
    // The position in the list is the result, so the order matters: vec3 is at 3, and sampler2D at
    // 0 has no numbers.
    constexpr std::array<std::string_view, 5> Types{"sampler2D", "float", "vec2", "vec3", "vec4"};
    const auto found = std::ranges::find(Types, type);
    return found != Types.end() ? static_cast<int>(found - Types.begin()) : -1;
}

// Good for one Run, which moves the result out. It only refers to the read function, which must
// outlive it.
class Parser {
public:
    explicit Parser(const std::function<std::string(const std::string&)>& read) : mRead(read) {}

    ShaderSource Run(const std::string& file) {
        try {
            Include(file);
        } catch (const Error& error) {
            // When an include cannot be read, mPlace is still at the line that names it, because
            // it changes only once a line of the new file is reached. For the main file it is
            // still empty.
            throw Error(mPlace + error.what());
        }
        return std::move(mSource);
    }

private:
    /// A file is included once, however often it is named.
    void Include(const std::string& file) {
        if (std::ranges::find(mSource.Files, file) != mSource.Files.end()) return;
        if (mSource.Files.size() == MaxFiles) throw Error("too many includes");
        const std::string text = mRead(file);
        const std::size_t fileNumber = mSource.Files.size();
        // Listed before its lines are read, so files that include each other in a circle end here
        // instead of going round forever. The position in Files is the number that #line gives.
        mSource.Files.push_back(file);
        mSource.Code += fmt::format("#line 1 {}\n", fileNumber);

        int lineNumber = 0;
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            const std::string_view line = std::string_view(text).substr(start, end - start);
            const Words words = SplitWords(line);
            start = end + 1;
            mPlace = fmt::format("{}:{}: ", file, ++lineNumber);

            if (words.size() == 2 && words[0] == "#include") {
                Include(std::string(words[1]));
                mSource.Code += fmt::format("#line {} {}", lineNumber + 1, fileNumber);
            } else if (!words.empty() && words[0] == "#pragma") {
                // Nothing is added to the code, so the line stays blank.
                ReadPragma(words);
            } else if (words.size() >= 3 && words[0] == "uniform" && words[2].starts_with('_')) {
                // Only uniforms that begin with an underscore are properties; others pass through
                // as plain code.
                ReadProperty(words);
            } else {
                mSource.Code += line;
            }
            mSource.Code += '\n';
        }
    }

    void ReadPragma(const Words& words) {
        const auto is = [&](std::string_view name, std::size_t arguments) {
            return words.size() == arguments + 2 && words[1] == name;
        };
        if (is("queue", 1)) {
            mSource.Queue = ParseQueue(words[2]);
        } else if (is("blend", 2)) {
            mSource.State.Source = ParseWord<BlendFactor>(words[2]);
            mSource.State.Destination = ParseWord<BlendFactor>(words[3]);
        } else if (is("depth", 1)) {
            mSource.State.Depth = ParseWord<DepthMode>(words[2]);
        } else if (is("cull", 1)) {
            mSource.State.Cull = ParseWord<CullMode>(words[2]);
        } else {
            throw Error("a #pragma is one of: queue QUEUE, blend SOURCE DESTINATION, depth MODE, cull SIDE");
        }
    }

    /// "uniform vec4 _Color = vec4(1, 1, 1, 1);". GLSL ES has no such defaults, so they are taken out of the code.
    void ReadProperty(const Words& words) {
        ShaderProperty property{std::string(words[2]), ComponentsOf(words[1])};
        if (property.Components < 0) throw Error("a property is a float, vec2, vec3, vec4 or sampler2D");

        std::span values = std::span(words).subspan(3);
        // Skips the constructor's name, so that "vec4(...)" and a bare number are read alike.
        if (!values.empty() && values[0] == words[1]) values = values.subspan(1);
        if (values.size() > 1 && std::ssize(values) != property.Components) {
            throw Error(fmt::format("the default of {} needs {} numbers", property.Name, property.Components));
        }
        for (int i = 0; i < property.Components && !values.empty(); ++i) {
            // A single number fills all components: vec3(0.5) becomes 0.5 three times.
            property.Default[i] = ParseNumber<float>(values[values.size() == 1 ? 0 : i]);
        }

        // Declaring a property again changes the default that an included file gave it.
        const auto earlier = std::ranges::find(mSource.Properties, property.Name, &ShaderProperty::Name);
        if (earlier == mSource.Properties.end()) {
            mSource.Code += fmt::format("uniform {} {};", words[1], words[2]);
            mSource.Properties.push_back(std::move(property));
        } else if (earlier->Components == property.Components) {
            // The uniform is already in the code, so only its default changes, and this line stays
            // blank.
            earlier->Default = property.Default;
        } else {
            throw Error(fmt::format("{} already has another type", property.Name));
        }
    }

    const std::function<std::string(const std::string&)>& mRead;
    ShaderSource mSource;
    std::string mPlace;  ///< Of the line being read, for errors.
};

}  // namespace

ShaderSource ShaderSource::Parse(const std::string& file, const std::function<std::string(const std::string&)>& read) {
    return Parser(read).Run(file);
}

}  // namespace Engine

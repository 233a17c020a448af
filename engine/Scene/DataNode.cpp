/*
 * Turns YAML text into a tree of DataNode values and hands them out as checked types. Parse runs a
 * Builder, which walks the parser's graph depth first and copies keys, text and children into
 * nodes. Numbers and flags stay text until an As method converts them, on each call anew. Nodes
 * share one file name and hold their own line, from which Fail makes the message.
 */
#include "engine/Scene/DataNode.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <set>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace Engine {
namespace {

constexpr int MaxDepth = 96;
constexpr int MaxNodes = 200'000;
constexpr std::size_t MaxTextBytes = 16 << 20;

/// Strictly decimal, so that 010 is ten.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    // The whole text must be used up: "12px" stops at the p and yields nothing, as do an empty
    // text, a leading space or plus sign, and a number out of range.
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

/// Copies the parser's graph into a tree. An alias is copied at each use, hence the limits.
class DataNode::Builder {
public:
    explicit Builder(std::string fileName) : mFile(std::make_shared<const std::string>(std::move(fileName))) {}

    DataNode Build(const std::string& text) {
        try {
            DataNode root = NodeAt(0);
            Fill(root, YAML::Load(text), 0);
            return root;
        } catch (const YAML::Exception& exception) {
            NodeAt(exception.mark.line).Fail(exception.msg);
        }
    }

private:
    DataNode NodeAt(int lineFromZero) const {
        DataNode node;
        node.mFile = mFile;
        node.mLine = std::max(lineFromZero, 0) + 1;
        return node;
    }

    void Fill(DataNode& node, const YAML::Node& source, int depth) {
        // The root has depth 0, so depth 96 passes and 97 fails. An alias inside itself would
        // otherwise recurse without end.
        if (depth > MaxDepth)
            node.Fail(fmt::format("nested deeper than {} levels; is an alias inside itself?", MaxDepth));
        if (source.IsScalar()) {
            node.mKind = Kind::Scalar;
            node.mText = source.Scalar();
        }
        // Counted before the children are visited, so a document that multiplies through aliases
        // stops at the first node over a limit instead of being written out first. FillMap has set
        // the key by now.
        mTextBytes += node.mKey.size() + node.mText.size();
        if (++mNodeCount > MaxNodes || mTextBytes > MaxTextBytes) {
            node.Fail(fmt::format("the file is too large with its aliases written out; expected at most {} values",
                                  MaxNodes));
        }

        // A null value matches no kind here and stays Null, which AsList and AsMap treat as empty.
        if (source.IsSequence()) FillList(node, source, depth);
        if (source.IsMap()) FillMap(node, source, depth);
    }

    void FillList(DataNode& node, const YAML::Node& source, int depth) {
        node.mKind = Kind::List;
        // The reference from emplace_back stays valid during Fill, which adds only to the item's
        // own mItems.
        for (const YAML::Node& item : source) Fill(node.mItems.emplace_back(NodeAt(item.Mark().line)), item, depth + 1);
    }

    void FillMap(DataNode& node, const YAML::Node& source, int depth) {
        node.mKind = Kind::Map;
        std::set<std::string> keys;
        for (const auto& entry : source) {
            // Takes the key's line, since an aliased value would bring the line of its anchor.
            DataNode& value = node.mItems.emplace_back(NodeAt(entry.first.Mark().line));
            if (!entry.first.IsScalar()) value.Fail("expected a name as the key");
            value.mKey = entry.first.Scalar();
            if (!keys.insert(value.mKey).second) value.Fail(fmt::format("the key '{}' is given twice", value.mKey));
            Fill(value, entry.second, depth + 1);
        }
    }

    std::shared_ptr<const std::string> mFile;
    int mNodeCount = 0;
    std::size_t mTextBytes = 0;
};

DataNode DataNode::Parse(const std::string& text, std::string fileName) {
    return Builder(std::move(fileName)).Build(text);
}

bool DataNode::AsBool() const {
    // Other spellings such as "yes" or "True" fail. So do null, lists and maps, whose text is
    // empty.
    if (mText != "true" && mText != "false") FailExpecting("true or false");
    return mText == "true";
}

int DataNode::AsInt() const {
    const std::optional<int> number = ParseNumber<int>(mText);
    // Both 3.0 and 3000000000 end here: one leaves text over, the other does not fit an int.
    if (!number) FailExpecting("a whole number");
    return *number;
}

double DataNode::AsDouble() const {
    const std::optional<double> number = ParseNumber<double>(mText);
    // The parser also accepts "inf" and "nan", hence the second test.
    if (!number || !std::isfinite(*number)) FailExpecting("a number");
    return *number;
}

float DataNode::AsFloat() const {
    const double number = AsDouble();
    if (std::abs(number) <= std::numeric_limits<float>::max()) return static_cast<float>(number);
    // The printed largest float, 3.4028235e+38, lies just above it and still rounds to it: read the text as a
    // float itself, which refuses only what rounds beyond every finite float.
    const std::optional<float> rounded = ParseNumber<float>(mText);
    if (!rounded) FailExpecting("a smaller number");
    return *rounded;
}

const std::string& DataNode::AsText() const {
    if (!IsScalar()) FailExpecting("a text");
    return mText;
}

// The span points into this node, so it must not outlive it.
std::span<const DataNode> DataNode::AsList() const {
    if (!IsList() && !IsNull()) FailExpecting("a list");
    return mItems;
}

std::span<const DataNode> DataNode::AsMap() const {
    if (!IsMap() && !IsNull()) FailExpecting("a map of names and values");
    return mItems;
}

// Null means that the key is absent; on a scalar or a list, AsMap throws instead.
const DataNode* DataNode::Find(std::string_view key) const {
    for (const DataNode& value : AsMap()) {
        if (value.mKey == key) return &value;
    }
    return nullptr;
}

const DataNode& DataNode::Get(std::string_view key) const {
    const DataNode* value = Find(key);
    if (!value) Fail(fmt::format("expected the key '{}' here", key));
    return *value;
}

void DataNode::AllowOnlyKeys(std::initializer_list<std::string_view> keys) const {
    for (const DataNode& value : AsMap()) {
        if (std::ranges::find(keys, value.mKey) != keys.end()) continue;
        value.Fail(fmt::format("unknown key '{}'; expected one of {}", value.mKey, fmt::join(keys, ", ")));
    }
}

const std::string& DataNode::FileName() const {
    // Static, so that the returned reference outlives the call when the node has no file.
    static const std::string none;
    return mFile ? *mFile : none;
}

void DataNode::Fail(std::string_view message) const {
    throw DataError(fmt::format("{}:{}: {}", mFile ? *mFile : "", mLine, message));
}

// With the key Mass and the text heavy, AsDouble gives "expected a number for Mass, but found
// 'heavy'". List items have no key, so the "for" part drops out.
void DataNode::FailExpecting(std::string_view expectation) const {
    const std::string found = IsScalar() ? fmt::format("'{}'", mText)
                              : IsList() ? fmt::format("a list of {}", mItems.size())
                              : IsMap()  ? "a map"
                                         : "nothing";
    const std::string subject = mKey.empty() ? "" : fmt::format(" for {}", mKey);
    Fail(fmt::format("expected {}{}, but found {}", expectation, subject, found));
}

}  // namespace Engine

#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Error.h"

namespace Engine {

/// A mistake in a data file. The message starts with the file and the line.
class DataError : public Error {
public:
    using Error::Error;
};

/// One value of a YAML file, which remembers where it stands. Asking it for what it is not throws a DataError.
class DataNode {
public:
    /// Refuses duplicate keys, and documents that aliases blow up or tie into a cycle.
    static DataNode Parse(const std::string& text, std::string fileName);

    bool IsNull() const { return mKind == Kind::Null; }
    bool IsScalar() const { return mKind == Kind::Scalar; }
    bool IsList() const { return mKind == Kind::List; }
    bool IsMap() const { return mKind == Kind::Map; }

    bool AsBool() const;
    int AsInt() const;
    /// Always finite.
    double AsDouble() const;
    float AsFloat() const;
    const std::string& AsText() const;
    /// The items of a list; none for a null node.
    std::span<const DataNode> AsList() const;
    /// The values of a map in the file's order, each with its Key; none for a null node.
    std::span<const DataNode> AsMap() const;

    /// The key under which this value stands in its map.
    const std::string& Key() const { return mKey; }
    /// The file that the value was read from, as its mistakes name it; empty for a value made in code.
    const std::string& FileName() const;
    /// The map's value for a key, or null.
    const DataNode* Find(std::string_view key) const;
    const DataNode& Get(std::string_view key) const;
    void AllowOnlyKeys(std::initializer_list<std::string_view> keys) const;

    /// Throws "File.yaml:12: message".
    [[noreturn]] void Fail(std::string_view message) const;
    /// Throws "File.yaml:12: expected <expectation>, but found ...".
    [[noreturn]] void FailExpecting(std::string_view expectation) const;

    /// Runs `work`, giving this node's place to an Error that has none yet.
    template <class Work>
    decltype(auto) Blame(Work&& work) const {
        try {
            return work();
        } catch (const DataError&) {
            throw;
        } catch (const Error& error) {
            Fail(error.what());
        }
    }

private:
    class Builder;
    enum class Kind { Null, Scalar, List, Map };

    Kind mKind = Kind::Null;
    int mLine = 1;
    std::shared_ptr<const std::string> mFile;
    std::string mKey;
    std::string mText;
    std::vector<DataNode> mItems;
};

}  // namespace Engine

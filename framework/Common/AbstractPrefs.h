#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Corvand::Common {

/// Typed access to the device's preference store, with a prefix before every key. A key that is missing, or holds
/// another type, gives the default.
class AbstractPrefs {
public:
    static constexpr char ListSeparator = '$';
    static constexpr std::string_view ListSeparators = "$";

    virtual ~AbstractPrefs() = default;

    virtual std::string PrefsPrefix() const = 0;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    bool GetBool(std::string_view key, bool defaultValue = false) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    std::vector<std::string> GetStrings(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetBool(std::string_view key, bool value);
    void SetString(std::string_view key, std::string_view value);
    /// A separator inside an item becomes a blank, so that the item cannot split.
    void SetStrings(std::string_view key, const std::vector<std::string>& values);

protected:
    /// The application singleton's PrefsPrefix; empty when there is no singleton.
    static std::string ApplicationPrefix();

private:
    std::string FullKey(std::string_view key) const { return PrefsPrefix().append(key); }
};

}  // namespace Corvand::Common

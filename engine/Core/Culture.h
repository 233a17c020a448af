#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// How a language and region write numbers and change letter case. The device's is Device::Culture().
class Culture {
public:
    /// The invariant culture, for texts that programs read: "1234.5", and casing that no language changes.
    Culture() = default;
    /// A name such as "en-US" or "tr_TR".
    explicit Culture(std::string_view name);
    /// What the user has chosen in the operating system.
    static Culture OfSystem();

    std::string ToUpper(std::string_view text) const;
    std::string ToLower(std::string_view text) const;

    /// The shortest text that reads back as the value: "2.5", "100", "1E-05", "NaN", "-Infinity".
    std::string Format(float value) const;
    std::string Format(double value) const;
    /// With exactly that many decimals (0 to 15) and no grouping. Halves round away from zero.
    std::string FormatFixed(double value, int decimals) const;

private:
    std::string Localize(std::string number) const;

    std::string mName;
    std::string mDecimalSeparator = ".";
};

}  // namespace Engine

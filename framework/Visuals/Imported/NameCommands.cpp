#include "framework/Visuals/Imported/NameCommands.h"

#include <algorithm>

#include "framework/Common/Toolkit/ValueText.h"

namespace Corvand::Visuals {
namespace {

constexpr char Sign = NameCommands::Sign;
constexpr std::size_t Nowhere = std::string_view::npos;

template <class Number>
Number NumberOrZero(const std::optional<std::string>& text) {
    Number number = 0;
    if (text) Common::Toolkit::TryParseString(*text, number);
    return number;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t FindMarker(std::string_view name, char typeSign) {
    return name.find(std::string{Sign, typeSign});
}

/// A name cannot begin with its commands, so a marker at the very start does not count.
std::size_t FindCommandPart(std::string_view name) {
    const auto find = [name](char typeSign) {
        const std::size_t place = FindMarker(name, typeSign);
        return place == 0 ? Nowhere : place;
    };
    return std::min(find(NameCommands::TypeSign_Z), find(NameCommands::TypeSign_Custom));
}

/// Removes up to `count` characters from the front of the text, and returns them.
std::string_view Take(std::string_view& text, std::size_t count) {
    const std::string_view taken = text.substr(0, count);
    text.remove_prefix(taken.size());
    return taken;
}

/// Removes what follows a command's type, up to the next command.
std::optional<std::string_view> TakeData(std::string_view& text) {
    const bool isNegativeNumber = text.size() > 1 && text[0] == Sign && IsDigit(text[1]);
    if (text.starts_with(Sign) && !isNegativeNumber) Take(text, 1);
    if (text.empty() || text[0] == NameCommands::TypeSign_Z || text[0] == NameCommands::TypeSign_Custom) {
        return std::nullopt;
    }
    const std::string_view data = Take(text, text.find(Sign, 1));
    Take(text, 1);
    return data;
}

}  // namespace

float ImportedCommand::FloatData() const {
    return NumberOrZero<float>(Data);
}

int ImportedCommand::IntData() const {
    return NumberOrZero<int>(Data);
}

const ImportedCommand* NameCommands::Find(std::string_view type) const {
    const auto found = std::ranges::find(Commands, type, &ImportedCommand::Type);
    return found == Commands.end() ? nullptr : &*found;
}

void NameCommands::Set(std::string_view type, std::optional<std::string_view> data) {
    ImportedCommand command{std::string(type), std::optional<std::string>(data)};
    const auto earlier = std::ranges::find(Commands, type, &ImportedCommand::Type);
    if (earlier == Commands.end()) {
        Commands.push_back(std::move(command));
    } else {
        *earlier = std::move(command);
    }
}

bool HasCommandMarker(std::string_view name) {
    return FindMarker(name, NameCommands::TypeSign_Z) != Nowhere ||
           FindMarker(name, NameCommands::TypeSign_Custom) != Nowhere;
}

NameCommands ParseNameCommands(std::string_view name) {
    NameCommands parsed;
    std::string_view rest = name;
    parsed.SimpleName = Take(rest, FindCommandPart(name));
    while (!rest.empty()) {
        if (rest.starts_with(NameCommands::TypeSign_Custom)) Take(rest, 1);
        const std::string_view type = Take(rest, rest.find_first_of("-0123456789"));
        if (type.empty()) {
            Take(rest, 1);
        } else {
            parsed.Set(type, TakeData(rest));
        }
    }
    return parsed;
}

}  // namespace Corvand::Visuals

/*
 * Reads and writes preferences in the device's store, under keys that FullKey completes. Booleans
 * are kept as integers and lists as one joined string, so both go through the int and string
 * methods here.
 */
#include "framework/Common/AbstractPrefs.h"

#include <algorithm>

#include "engine/Device/Device.h"
#include "framework/Common/Globals.h"

namespace Corvand::Common {

namespace {

Engine::PreferenceStore& Store() {
    return Engine::Device::Current().Preferences();
}

}  // namespace

int AbstractPrefs::GetInt(std::string_view key, int defaultValue) const {
    return Store().GetInt(FullKey(key), defaultValue);
}

float AbstractPrefs::GetFloat(std::string_view key, float defaultValue) const {
    return Store().GetFloat(FullKey(key), defaultValue);
}

bool AbstractPrefs::GetBool(std::string_view key, bool defaultValue) const {
    // Any positive number counts as true; zero and negative ones as false.
    return GetInt(key, defaultValue ? 1 : 0) > 0;
}

std::string AbstractPrefs::GetString(std::string_view key, std::string_view defaultValue) const {
    return Store().GetString(FullKey(key), defaultValue);
}

std::vector<std::string> AbstractPrefs::GetStrings(std::string_view key) const {
    const std::string entry = GetString(key);
    std::vector<std::string> items;
    // An empty entry gives an empty list. The <= lets a separator at the very end yield a last
    // empty item; once no separator is left, start moves past the size and the loop ends.
    for (std::size_t start = 0; !entry.empty() && start <= entry.size();) {
        const std::size_t end = std::min(entry.find_first_of(ListSeparators, start), entry.size());
        items.push_back(entry.substr(start, end - start));
        start = end + 1;
    }
    return items;
}

void AbstractPrefs::SetInt(std::string_view key, int value) {
    Store().SetInt(FullKey(key), value);
}

void AbstractPrefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(FullKey(key), value);
}

void AbstractPrefs::SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

void AbstractPrefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(FullKey(key), value);
}

void AbstractPrefs::SetStrings(std::string_view key, const std::vector<std::string>& values) {
    std::string entry;
    for (std::string item : values) {
        // An item holding the separator would be read back as two, so a space replaces it and the
        // stored text can differ from the one given.
        std::ranges::replace(item, ListSeparator, ' ');
        entry += item + ListSeparator;
    }
    // Drops the separator after the last item, which would otherwise be read back as an extra
    // empty item.
    if (!entry.empty()) entry.pop_back();
    SetString(key, entry);
}

std::string AbstractPrefs::ApplicationPrefix() {
    const Globals* globals = Globals::Singleton();
    // Globals may be absent, and the prefix is then empty.
    return globals ? globals->PrefsPrefix : std::string();
}

}  // namespace Corvand::Common

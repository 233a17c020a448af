/*
 * Keeps shader property values in a short list that is searched from the front, with at most one
 * entry for a name. An entry has room for both a vector and a texture, and the setters change just
 * their own part of it. Blocks compare entry by entry, so the order in which names were first set
 * counts.
 */
#include "engine/Rendering/PropertyBlock.h"

#include <algorithm>

namespace Engine {

void PropertyBlock::SetVector(PropertyId name, const Vec4& value) {
    FindOrAdd(name).Vector = value;
}

void PropertyBlock::SetTexture(PropertyId name, std::shared_ptr<Texture> texture) {
    FindOrAdd(name).Texture = std::move(texture);
}

std::optional<float> PropertyBlock::GetFloat(PropertyId name) const {
    const Entry* entry = Find(name);
    return entry ? std::optional(entry->Vector.x) : std::nullopt;
}

std::optional<Color> PropertyBlock::GetColor(PropertyId name) const {
    const Entry* entry = Find(name);
    return entry ? std::optional(Color::FromVec4(entry->Vector)) : std::nullopt;
}

std::optional<Vec4> PropertyBlock::GetVector(PropertyId name) const {
    const Entry* entry = Find(name);
    return entry ? std::optional(entry->Vector) : std::nullopt;
}

std::shared_ptr<Texture> PropertyBlock::GetTexture(PropertyId name) const {
    const Entry* entry = Find(name);
    return entry ? entry->Texture : nullptr;
}

const PropertyBlock::Entry* PropertyBlock::Find(PropertyId name) const {
    const auto found = std::ranges::find(mEntries, name, &Entry::Name);
    return found != mEntries.end() ? &*found : nullptr;
}

// The reference holds only until the next entry is added, which may move the list, so the setters
// use it at once.
PropertyBlock::Entry& PropertyBlock::FindOrAdd(PropertyId name) {
    const auto found = std::ranges::find(mEntries, name, &Entry::Name);
    return found != mEntries.end() ? *found : mEntries.emplace_back(Entry{name});
}

}  // namespace Engine

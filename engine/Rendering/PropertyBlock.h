#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Color.h"

namespace Engine {

class Texture;

/// The name of a shader property, such as "_Color", hashed so that looking it up compares no text.
class PropertyId {
public:
    constexpr PropertyId(std::string_view name) {
        for (const char letter : name) mHash = (mHash ^ static_cast<unsigned char>(letter)) * 0x100000001b3u;
    }
    constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    bool operator==(const PropertyId&) const = default;

private:
    std::uint64_t mHash = 0xcbf29ce484222325u;  // FNV-1a
};

inline constexpr PropertyId MainTextureProperty = "_MainTex";

/// Values for shader properties. Floats, colours and vectors are one kind: a float is a vector's x.
/// A value that the shader does not declare is kept and ignored.
class PropertyBlock {
public:
    void SetFloat(PropertyId name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetColor(PropertyId name, const Color& value) { SetVector(name, value.ToVec4()); }
    void SetVector(PropertyId name, const Vec4& value);
    void SetTexture(PropertyId name, std::shared_ptr<Texture> texture);

    /// None for a property that has not been set.
    std::optional<float> GetFloat(PropertyId name) const;
    std::optional<Color> GetColor(PropertyId name) const;
    std::optional<Vec4> GetVector(PropertyId name) const;
    std::shared_ptr<Texture> GetTexture(PropertyId name) const;

    bool IsEmpty() const { return mEntries.empty(); }
    void Clear() { mEntries.clear(); }

    bool operator==(const PropertyBlock&) const = default;

private:
    struct Entry {
        PropertyId Name;
        Vec4 Vector;
        std::shared_ptr<Engine::Texture> Texture;

        bool operator==(const Entry&) const = default;
    };

    const Entry* Find(PropertyId name) const;
    Entry& FindOrAdd(PropertyId name);

    std::vector<Entry> mEntries;
};

}  // namespace Engine

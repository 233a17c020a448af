/*
 * Reads ranges, colours and bursts from scene data and draws random colours; the form of the data
 * sets a colour's mode, and Draw then follows it.
 */
#include "engine/Particles/ParticleSettings.h"

#include "engine/Scene/Fields.h"

namespace Engine {

void ParticleRange::Read(const DataNode& node, const FieldReader& reader) {
    const Vec2 ends = ReadValue<Vec2>(node, reader);
    *this = {ends.x, ends.y};
}

Color ParticleColor::Draw(Random& random) const {
    switch (mMode) {
        case Modes::Single: break;
        case Modes::Between: return Lerp(mColors[0], mColors[1], random.Value());
        case Modes::OneOf: return mColors[random.Range(0, static_cast<int>(mColors.size()))];
    }
    return First();
}

void ParticleColor::Read(const DataNode& node, const FieldReader& reader) {
    if (!node.IsMap()) {
        *this = ReadValue<Color>(node, reader);
        return;
    }
    node.AllowOnlyKeys({"Between", "OneOf"});
    const DataNode* between = node.Find("Between");
    // Between wins when the map holds both keys, and the OneOf list then goes unread.
    const DataNode& list = between ? *between : node.Get("OneOf");
    auto colors = ReadValue<std::vector<Color>>(list, reader);
    // Draw indexes both ends of Between, so exactly two must be there, and First needs at least
    // one colour to return.
    if (between ? colors.size() != 2 : colors.empty()) list.FailExpecting(between ? "two colours" : "a colour or more");
    mMode = between ? Modes::Between : Modes::OneOf;
    mColors = std::move(colors);
}

void ParticleBurst::Describe(Fields<ParticleBurst>& fields) {
    fields.Add("Time", &ParticleBurst::Time);
    fields.Add("Count", &ParticleBurst::Count);
}

}  // namespace Engine

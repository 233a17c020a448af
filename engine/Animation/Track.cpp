/*
 * Binds one animation curve to a numeric field of a component. The constructor splits the entry's
 * key into path, component, field and optional axis, FindTarget resolves those names against a
 * live object, and Apply writes a sample of the curve through the field it found. The names are
 * looked up apart from Apply, so one Target can serve many calls.
 */
#include "engine/Animation/Track.h"

#include "engine/Scene/SceneObject.h"

namespace Engine {
namespace {

/// Takes the text up to the first full stop off the front.
std::string_view TakeWord(std::string_view& text) {
    const std::string_view word = text.substr(0, text.find('.'));
    // The last word has no full stop after it, so size + 1 would pass the end; the minimum then
    // leaves the text empty.
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    return word;
}

int ParseAxis(std::string_view name, const DataNode& entry) {
    const std::size_t index = name.size() == 1 ? std::string_view("xyzwrgba").find(name) : std::string_view::npos;
    if (index == std::string_view::npos) entry.Fail("an axis is one of x, y, z, w, r, g, b, a");
    // Colour letters share the slots of the vector letters: "a" is found at 7, and 7 % 4 gives 3,
    // the same as "w".
    return static_cast<int>(index % 4);
}

}  // namespace

Track::Track(const DataNode& entry, const FieldReader& reader) : mSource(entry) {
    std::string_view name = entry.Key();
    // Splits at the last slash, so "Card/Title/Text.Color.a" gives the path "Card/Title". Without
    // a slash the path stays ".".
    if (const std::size_t slash = name.rfind('/'); slash != std::string_view::npos) {
        mPath = name.substr(0, slash);
        name.remove_prefix(slash + 1);
    }
    mComponentName = TakeWord(name);
    mFieldName = TakeWord(name);
    if (!name.empty()) mAxis = ParseAxis(name, entry);
    mCurve.Read(entry, reader);
}

Track::Target Track::FindTarget(const SceneObject& animated) const {
    const SceneObject* object = animated.Find(mPath);
    if (!object) mSource.Fail(animated.Path() + " has no child '" + mPath + "' to animate");

    for (const auto& component : object->Components()) {
        if (component->GetType().Name() != mComponentName) continue;
        const Field* field = component->GetType().FindField(mFieldName);
        // Without an axis this asks for at least one number; axis 2 needs a field of three or
        // more.
        if (!field || field->NumberCount <= mAxis.value_or(0)) {
            mSource.Fail(mComponentName + " has no flag, number, vector or colour that fits '" + mSource.Key() + "'");
        }
        return {component.get(), field};
    }
    mSource.Fail(object->Path() + " has no " + mComponentName + " to animate");
}

void Track::Apply(const Target& target, float time) const {
    Component* owner = target.Owner.Get();
    if (!owner) return;

    const Vec4 before = target.Moved->Numbers(*owner);
    const Vec4 sample = mCurve.At(time);
    Vec4 after = before;
    if (mAxis) {
        after[*mAxis] = sample.x;
    } else {
        for (int i = 0; i < std::min(mCurve.NumberCount(), target.Moved->NumberCount); ++i) after[i] = sample[i];
    }
    // An unchanged value is not written, so the field's setter does not run for nothing.
    if (after != before) target.Moved->SetNumbers(*owner, after);
}

}  // namespace Engine

#pragma once

#include <optional>
#include <string>

#include "engine/Animation/Curve.h"
#include "engine/Scene/Field.h"

namespace Engine {

/// A curve for one described field of the animated object or of one below it. Its key in a file is
/// "[Path/]Component.Field[.axis]", as in "Transform.Active", "Card/Transform.Scale" or "Card/Title/Text.Color.a".
class Track {
public:
    /// The field that a track moves on one particular object.
    struct Target {
        Handle<Component> Owner;
        const Field* Moved = nullptr;
    };

    Track(const DataNode& entry, const FieldReader& reader);

    float EndTime() const { return mCurve.EndTime(); }

    /// A missing object, component or field is an Error that names the track's place in its file.
    Target FindTarget(const SceneObject& animated) const;
    /// Axes that the curve does not give keep their values. Nothing happens to a destroyed target.
    void Apply(const Target& target, float time) const;

private:
    DataNode mSource;
    std::string mPath = ".";
    std::string mComponentName;
    std::string mFieldName;
    std::optional<int> mAxis;
    Curve mCurve;
};

}  // namespace Engine

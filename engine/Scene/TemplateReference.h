#pragma once

#include <string>

#include "engine/Scene/Codec.h"

namespace Engine {

/// A field for an object to copy from. Unlike a Handle field it leaves "template:Name" unread until it is needed, which
/// suits things that there are many of, such as levels. That the template exists is still checked at once.
class TemplateReference {
public:
    static constexpr std::string_view Prefix = "template:";

    TemplateReference() = default;
    TemplateReference(SceneObject* object);

    /// Null when nothing is set. A mistake in the template's file is an Error.
    SceneObject* Get() const;

    void Read(const DataNode& node, const FieldReader& reader);
    void MapReferences(const ReferenceMapper& mapper);

private:
    Handle<SceneObject> mObject;
    std::string mName;
};

}  // namespace Engine

/*
 * Holds either an object handle or a template's name. A name is looked up at each Get, so the
 * template is built no sooner than that.
 */
#include "engine/Scene/TemplateReference.h"

#include "engine/Scene/Scene.h"

namespace Engine {

TemplateReference::TemplateReference(SceneObject* object) : mObject(object) {}

SceneObject* TemplateReference::Get() const {
    return mName.empty() ? mObject.Get() : &Scene::Current().Templates().Get(mName);
}

void TemplateReference::Read(const DataNode& node, const FieldReader& reader) {
    *this = {};
    // "template:Door" leaves "Door" in mName; other values are read as a plain handle.
    if (!node.IsScalar() || !node.AsText().starts_with(Prefix)) return ReadValue(node, mObject, reader);

    mName = node.AsText().substr(Prefix.size());
    reader.TheScene.Templates().RequireExists(mName);
}

void TemplateReference::MapReferences(const ReferenceMapper& mapper) {
    MapValueReferences(mObject, mapper);
}

}  // namespace Engine

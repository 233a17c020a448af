/*
 * Resolves the references written in data files. FindObject follows a path or a template name to
 * an object, and FindEntity then picks that object or one of its components.
 */
#include "engine/Scene/FieldReader.h"

#include <fmt/format.h>

#include "engine/Scene/ObjectPaths.h"
#include "engine/Scene/Scene.h"

namespace Engine {

AssetStore& FieldReader::Assets() const {
    return TheScene.Assets();
}

SceneObject& FieldReader::FindObject(const DataNode& reference) const {
    if (!reference.IsScalar()) reference.FailExpecting("the path of an object");
    const std::string_view path = reference.AsText();
    if (path.starts_with(TemplateReference::Prefix)) {
        const std::string name(path.substr(TemplateReference::Prefix.size()));
        // Blame adds the reference's file and line to an Error that lacks them.
        return *reference.Blame([&] { return &TheScene.Templates().Get(name); });
    }
    // Checked after templates, because those can be named without an Owner.
    if (!Owner) reference.FailExpecting("template:Name (an asset cannot refer to objects of the scene)");

    // "Lamp/Bulb" starts at Owner, "/Lamp/Bulb" at FileRoot, and "//Bulb" searches FileRoot's
    // descendants. FileRoot must therefore be set whenever such a path can occur.
    const SceneObject& start = path.starts_with('/') ? *FileRoot : *Owner;
    const std::string_view relative = path.starts_with('/') ? path.substr(1) : path;
    SceneObject* found = path.starts_with("//") ? start.FindDescendant(path.substr(2))
                         : Paths                ? Paths->Find(start, relative)
                                                : start.Find(relative);
    if (!found) reference.Fail(fmt::format("there is no object '{}' as seen from {}", path, start.Path()));
    return *found;
}

Entity& FieldReader::FindEntity(const DataNode& reference, bool (*accepts)(const Entity&),
                                const std::type_info& wanted) const {
    SceneObject& object = FindObject(reference);
    // The object itself comes first, so a wanted type that it satisfies never reaches the
    // components.
    if (accepts(object)) return object;
    for (const auto& component : object.Components()) {
        if (accepts(*component)) return *component;
    }
    reference.Fail(fmt::format("expected an object with a {}, but {} has none", TypeName(wanted), object.Path()));
}

}  // namespace Engine

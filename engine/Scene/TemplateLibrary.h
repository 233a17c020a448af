#pragma once

#include <map>
#include <string>

#include "engine/Core/Handle.h"
#include "engine/Scene/DataNode.h"

namespace Engine {

class Scene;
class SceneObject;

/// The object trees outside the running scene that objects are copied from. The template "Name" is the asset store's
/// data "Templates/Name" or else "Name". It is built and baked when it is first asked for, and then kept.
class TemplateLibrary {
public:
    explicit TemplateLibrary(Scene& scene) : mScene(scene) {}

    /// Null when there is no such template; a mistake in its file is an Error.
    SceneObject* Find(const std::string& name);
    /// Like Find, but a missing template is an Error too.
    SceneObject& Get(const std::string& name);

    /// An Error for a missing template. It does not parse a template that has a file of its own.
    void RequireExists(const std::string& name);
    /// The template as it is written; an Error when it is missing.
    const DataNode& Source(const std::string& name);

private:
    const DataNode* FindSource(const std::string& name);

    Scene& mScene;
    std::map<std::string, Handle<SceneObject>> mBuilt;
    int mNesting = 0;
};

}  // namespace Engine

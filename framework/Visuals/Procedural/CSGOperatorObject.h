#pragma once

#include "engine/Scene/Fields.h"
#include "engine/Scene/SceneObject.h"

namespace Assets {

/// Names the object that shows the result of a boolean operation.
class CSGOperatorObject : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> Result;

    static void Describe(Engine::Fields<CSGOperatorObject>& fields) {
        fields.Add("Result", &CSGOperatorObject::Result);
    }
};

}  // namespace Assets

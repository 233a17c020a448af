#pragma once

#include "engine/Scene/Fields.h"
#include "framework/Visuals/Sprites/AnySprite.h"

namespace Corvand::Visuals {

/// The templates of one suit. Cards go without whatever is missing.
struct FrenchCardKindSource {
    Engine::Handle<Engine::SceneObject> Letters;  ///< Every text sprite in it is copied and shows the rank.
    Engine::Handle<AnySprite> AceSign;
    Engine::Handle<AnySprite> Sign;
    Engine::Handle<AnySprite> JackPicture;
    Engine::Handle<AnySprite> QueenPicture;
    Engine::Handle<AnySprite> KingPicture;

    static void Describe(Engine::Fields<FrenchCardKindSource>& fields) {
        fields.Add("Letters", &FrenchCardKindSource::Letters);
        fields.Add("AceSign", &FrenchCardKindSource::AceSign);
        fields.Add("Sign", &FrenchCardKindSource::Sign);
        fields.Add("JackPicture", &FrenchCardKindSource::JackPicture);
        fields.Add("QueenPicture", &FrenchCardKindSource::QueenPicture);
        fields.Add("KingPicture", &FrenchCardKindSource::KingPicture);
    }
};

}  // namespace Corvand::Visuals

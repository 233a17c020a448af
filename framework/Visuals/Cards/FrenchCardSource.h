#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/Visuals/Cards/FrenchCardKindSource.h"
#include "framework/Visuals/Cards/FrenchCardSprite.h"

namespace Corvand::Visuals {

/// Builds playing cards from template sprites, and lays them out so that they seem to flip and rise under an
/// orthographic camera. samples/Cards/Deck.yaml is a whole deck.
class FrenchCardSource : public Common::LoadableComponent {
public:
    enum class Kinds { Pikes, Clovers, Hearts, Tiles, Length };
    friend constexpr auto NamesOf(Kinds) { return std::array{"Pikes", "Clovers", "Hearts", "Tiles"}; }

    enum class Letters { A, N2, N3, N4, N5, N6, N7, N8, N9, N10, J, Q, K, Length };
    friend constexpr auto NamesOf(Letters) {
        return std::array{"A", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9", "N10", "J", "Q", "K"};
    }

    /// A sign goes wherever one of these objects has a sprite, with that sprite's local pose.
    using Places = std::vector<Engine::Handle<Engine::SceneObject>>;

    std::optional<FrenchCardKindSource> Pikes, Clovers, Hearts, Tiles;
    Engine::Handle<Engine::SceneObject> FixSignPlaces;  ///< The signs that every rank has.
    Places N1SignPlaces, N2SignPlaces, N3SignPlaces, N4SignPlaces, N5SignPlaces;
    Places N6SignPlaces, N7SignPlaces, N8SignPlaces, N9SignPlaces, N10SignPlaces;
    Engine::Handle<Engine::SceneObject> ActorPicturePlace;
    std::vector<Engine::Handle<AnySprite>> BackSprites;
    Engine::Handle<AnySprite> BaseSprite;  ///< For a card template without its own; likewise the shadow.
    Engine::Handle<AnySprite> BaseShadowSprite;
    Engine::Handle<FrenchCardSprite> CardSource;

    Engine::Vec2 CameraOffset;        ///< The point that a rising card moves away from.
    float CameraFocus = 0;            ///< The height of the pretended eye; 0 for no perspective.
    Engine::Vec2 OffsetByCameraZ{1};  ///< Has no effect.
    /// How narrow a flipping card gets; there its sides cross-fade. With 0 the face is mirrored and no back shows.
    float RotationScaleMin = 0;
    float ShadowRotationScaleMin = 0;
    Engine::Vec3 BaseOffset0;
    Engine::Vec3 ShadowOffset0;
    Engine::Vec2 ShadowOffsetByCameraZ;  ///< How far the shadow moves for each unit of height.
    float ShadowTransparencyMin = 0;
    float ShadowHidingByCameraZ = 0;  ///< How much it fades for each unit of height.

    /// A new card below this object, face up at the origin. Null for an unknown kind or letter, and when the suit, the
    /// card template or a base sprite is missing. An unknown back name gives the first back.
    FrenchCardSprite* CreateCard(Kinds kind, Letters letter, std::string_view backName);
    /// Needed after changing the card's Position or RotationAngle.
    void RefreshCard(FrenchCardSprite* card) const;

    static void Describe(Engine::Fields<FrenchCardSource>& fields);

private:
    const FrenchCardKindSource* FindSuit(Kinds kind) const;
    const AnySprite* FindBack(std::string_view name) const;
    Places SignPlacesOf(Letters letter) const;
    void AddSigns(FrenchCardSprite& card, const FrenchCardKindSource& suit, Letters letter) const;
    AnySprite* CreateAdditionalSign(FrenchCardSprite& card, const FrenchCardKindSource& suit, Letters letter) const;
    void RefreshShadow(const FrenchCardSprite& card, const Engine::Vec3& position, float cosine) const;
};

}  // namespace Corvand::Visuals

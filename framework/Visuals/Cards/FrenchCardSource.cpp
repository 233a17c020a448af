#include "framework/Visuals/Cards/FrenchCardSource.h"

#include <algorithm>

#include "framework/Common/Toolkit/Creation.h"
#include "framework/Visuals/Sprites/LettraSprite.h"

namespace Corvand::Visuals {

using Common::ObjectRef;
using Engine::Search;
using Engine::Vec2;
using Engine::Vec3;

namespace {

constexpr std::array LetterTexts{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

/// Templates are usually switched off; their copies must not be.
template <class T>
T* CopyPart(const T* part, ObjectRef parent, bool isKeepingWorldPos = false) {
    T* copy = Common::Toolkit::Instantiate<T>(part, parent, isKeepingWorldPos);
    if (!copy) return nullptr;
    copy->GetObject().SetActive(true);
    copy->LoadComponent();
    return copy;
}

AnySprite* CopyPartToPlace(const AnySprite* part, ObjectRef parent, ObjectRef place) {
    AnySprite* copy = CopyPart(part, parent);
    if (copy && place) {
        const Engine::Transform& pose = place->GetTransform();
        copy->GetTransform().SetLocalPosition(pose.LocalPosition());
        copy->GetTransform().SetLocalRotation(pose.LocalRotation());
        copy->GetTransform().SetLocalScale(pose.LocalScale());
    }
    return copy;
}

AnySprite* FaceParent(const FrenchCardSprite& card) {
    return card.ForwardContainer ? card.ForwardContainer : card.BaseSprite;
}

AnySprite* BackParent(const FrenchCardSprite& card) {
    return card.BackwardContainer ? card.BackwardContainer : card.BaseSprite;
}

void AddLetters(FrenchCardSprite& card, const FrenchCardKindSource& suit, std::string_view text) {
    if (!suit.Letters) return;
    for (const LettraSprite* original : suit.Letters->GetComponentsInTree<LettraSprite>(Search::IncludeInactive)) {
        LettraSprite* letter = CopyPart(original, FaceParent(card));
        letter->SetText(text);
        card.Letters.emplace_back(letter);
    }
}

/// How a card looks part of the way through a flip.
struct Flip {
    float Width = 1;      ///< Across the axis, as a share of the full size.
    float BackShare = 0;  ///< 0 shows the face and 1 the back.
};

Flip FlipAt(float cosine, float narrowest) {
    if (narrowest <= 0 || cosine >= narrowest) return {cosine, 0};
    if (cosine <= -narrowest) return {-cosine, 1};
    return {narrowest, (narrowest - cosine) / (2 * narrowest)};
}

Vec2 Squashed(const FrenchCardSprite& card, float width) {
    return card.RotationDirection == FrenchCardSprite::RotationDirections::X ? Vec2(1, width) : Vec2(width, 1);
}

void Place(AnySprite* part, const Vec3& position, const Vec2& scale) {
    if (!part) return;
    part->GetTransform().SetLocalPosition(position);
    part->GetTransform().SetLocalScale({scale, 1});
}

}  // namespace

FrenchCardSprite* FrenchCardSource::CreateCard(Kinds kind, Letters letter, std::string_view backName) {
    const FrenchCardKindSource* suit = FindSuit(kind);
    if (!CardSource || !suit || letter < Letters::A || letter >= Letters::Length) return nullptr;
    if (!CardSource->BaseSprite && !BaseSprite) return nullptr;

    FrenchCardSprite& card = *CopyPart(CardSource.Get(), this, true);
    card.Source = this;
    if (!card.BaseSprite) card.BaseSprite = CopyPart(BaseSprite.Get(), card);
    if (!card.BaseShadowSprite) card.BaseShadowSprite = CopyPart(BaseShadowSprite.Get(), card);
    if (const AnySprite* back = FindBack(backName)) card.BackSprite = CopyPart(back, BackParent(card));
    AddLetters(card, *suit, LetterTexts[static_cast<std::size_t>(letter)]);
    AddSigns(card, *suit, letter);
    if (!card.AdditionalSignSprite) card.AdditionalSignSprite = CreateAdditionalSign(card, *suit, letter);

    card.RotationAngle = 0;
    card.Position = {};
    RefreshCard(&card);
    return &card;
}

void FrenchCardSource::RefreshCard(FrenchCardSprite* card) const {
    if (!card) return;
    const float cosine = std::cos(glm::radians(card->RotationAngle));
    const Flip flip = card->RotationAngle == 0 ? Flip() : FlipAt(cosine, RotationScaleMin);
    Vec2 scale = Squashed(*card, flip.Width);

    Vec3 position = card->Position;
    if (-CameraFocus < position.z && position.z < 0) {
        const float magnification = CameraFocus / (position.z + CameraFocus);
        scale *= magnification;
        position = {Engine::Lerp(CameraOffset, Vec2(position), magnification), position.z};
    }

    Place(card->ForwardContainer, position, scale);
    Place(card->BackwardContainer, position, scale);
    Place(card->BaseSprite, position + BaseOffset0, scale);
    if (card->ForwardContainer) card->ForwardContainer->SetLocalTransparency(1 - flip.BackShare);
    if (card->BackwardContainer) card->BackwardContainer->SetLocalTransparency(flip.BackShare);
    RefreshShadow(*card, position, cosine);
}

void FrenchCardSource::Describe(Engine::Fields<FrenchCardSource>& fields) {
    fields.Inherit<LoadableComponent>();
    fields.Add("Pikes", &FrenchCardSource::Pikes);
    fields.Add("Clovers", &FrenchCardSource::Clovers);
    fields.Add("Hearts", &FrenchCardSource::Hearts);
    fields.Add("Tiles", &FrenchCardSource::Tiles);
    fields.Add("FixSignPlaces", &FrenchCardSource::FixSignPlaces);
    fields.Add("N1SignPlaces", &FrenchCardSource::N1SignPlaces);
    fields.Add("N2SignPlaces", &FrenchCardSource::N2SignPlaces);
    fields.Add("N3SignPlaces", &FrenchCardSource::N3SignPlaces);
    fields.Add("N4SignPlaces", &FrenchCardSource::N4SignPlaces);
    fields.Add("N5SignPlaces", &FrenchCardSource::N5SignPlaces);
    fields.Add("N6SignPlaces", &FrenchCardSource::N6SignPlaces);
    fields.Add("N7SignPlaces", &FrenchCardSource::N7SignPlaces);
    fields.Add("N8SignPlaces", &FrenchCardSource::N8SignPlaces);
    fields.Add("N9SignPlaces", &FrenchCardSource::N9SignPlaces);
    fields.Add("N10SignPlaces", &FrenchCardSource::N10SignPlaces);
    fields.Add("ActorPicturePlace", &FrenchCardSource::ActorPicturePlace);
    fields.Add("BackSprites", &FrenchCardSource::BackSprites);
    fields.Add("BaseSprite", &FrenchCardSource::BaseSprite);
    fields.Add("BaseShadowSprite", &FrenchCardSource::BaseShadowSprite);
    fields.Add("CardSource", &FrenchCardSource::CardSource);
    fields.Add("CameraOffset", &FrenchCardSource::CameraOffset);
    fields.Add("CameraFocus", &FrenchCardSource::CameraFocus);
    fields.Add("OffsetByCameraZ", &FrenchCardSource::OffsetByCameraZ);
    fields.Add("RotationScaleMin", &FrenchCardSource::RotationScaleMin);
    fields.Add("ShadowRotationScaleMin", &FrenchCardSource::ShadowRotationScaleMin);
    fields.Add("BaseOffset0", &FrenchCardSource::BaseOffset0);
    fields.Add("ShadowOffset0", &FrenchCardSource::ShadowOffset0);
    fields.Add("ShadowOffsetByCameraZ", &FrenchCardSource::ShadowOffsetByCameraZ);
    fields.Add("ShadowTransparencyMin", &FrenchCardSource::ShadowTransparencyMin);
    fields.Add("ShadowHidingByCameraZ", &FrenchCardSource::ShadowHidingByCameraZ);
}

const FrenchCardKindSource* FrenchCardSource::FindSuit(Kinds kind) const {
    const std::array suits{&Pikes, &Clovers, &Hearts, &Tiles};
    const auto index = static_cast<std::size_t>(kind);
    return index < suits.size() && *suits[index] ? &suits[index]->value() : nullptr;
}

const AnySprite* FrenchCardSource::FindBack(std::string_view name) const {
    for (const Engine::Handle<AnySprite>& back : BackSprites) {
        if (back && back->GetObject().Name() == name) return back;
    }
    return BackSprites.empty() ? nullptr : BackSprites.front().Get();
}

FrenchCardSource::Places FrenchCardSource::SignPlacesOf(Letters letter) const {
    const std::array byRank{&N1SignPlaces, &N2SignPlaces, &N3SignPlaces, &N4SignPlaces, &N5SignPlaces,
                            &N6SignPlaces, &N7SignPlaces, &N8SignPlaces, &N9SignPlaces, &N10SignPlaces};
    Places places = letter <= Letters::N10 ? *byRank[static_cast<std::size_t>(letter)] : Places();
    places.insert(places.begin(), FixSignPlaces);
    return places;
}

void FrenchCardSource::AddSigns(FrenchCardSprite& card, const FrenchCardKindSource& suit, Letters letter) const {
    if (!suit.Sign) return;
    for (const Engine::Handle<Engine::SceneObject>& group : SignPlacesOf(letter)) {
        if (!group) continue;
        for (const AnySprite* place : group->GetComponentsInTree<AnySprite>(Search::IncludeInactive)) {
            card.SignSprites.emplace_back(CopyPartToPlace(suit.Sign, FaceParent(card), place));
        }
    }
}

AnySprite* FrenchCardSource::CreateAdditionalSign(FrenchCardSprite& card, const FrenchCardKindSource& suit,
                                                  Letters letter) const {
    switch (letter) {
        case Letters::A: return CopyPart(suit.AceSign.Get(), FaceParent(card));
        case Letters::J: return CopyPartToPlace(suit.JackPicture, FaceParent(card), ActorPicturePlace);
        case Letters::Q: return CopyPartToPlace(suit.QueenPicture, FaceParent(card), ActorPicturePlace);
        case Letters::K: return CopyPartToPlace(suit.KingPicture, FaceParent(card), ActorPicturePlace);
        default: return nullptr;
    }
}

void FrenchCardSource::RefreshShadow(const FrenchCardSprite& card, const Vec3& position, float cosine) const {
    if (!card.BaseShadowSprite) return;
    // The shadow stays on the table while the card rises, and sinks with it.
    const float height = std::max(-position.z, 0.0f);
    const Vec3 onTable(Vec2(position) + ShadowOffsetByCameraZ * height, position.z + height);
    const float width = card.RotationAngle == 0 ? 1 : std::max(std::abs(cosine), ShadowRotationScaleMin);
    Place(card.BaseShadowSprite, onTable + ShadowOffset0, Squashed(card, width));
    card.BaseShadowSprite->SetLocalTransparency(std::max(1 - height * ShadowHidingByCameraZ, ShadowTransparencyMin));
}

}  // namespace Corvand::Visuals

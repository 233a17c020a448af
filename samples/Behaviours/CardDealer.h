/*
 * Creates the cards on the first frame, then sends them back and forth between the pile and their
 * places. Throw only starts the motions and sets a timer that calls it again for the opposite
 * direction, while OnFrame moves the cards along. A card's index in mCards decides its place, its
 * height in the pile and its turn to fly.
 */
#pragma once

#include <vector>

#include "engine/Scene/SceneObject.h"
#include "framework/Visuals/Cards/FrenchCardSource.h"

namespace Samples {

/// Deals one card of each rank from its object's card source onto the table, gathers them again, and so on.
class CardDealer : public Engine::Component {
public:
    Engine::Vec3 Pile;
    std::vector<Engine::Vec3> Places;  ///< One for each rank, from the ace up.

    static void Describe(Engine::Fields<CardDealer>& fields) {
        fields.Add("Pile", &CardDealer::Pile);
        fields.Add("Places", &CardDealer::Places);
    }

protected:
    void OnFirstFrame() override {
        using Source = Corvand::Visuals::FrenchCardSource;
        auto& source = GetObject().GetOrAddComponent<Source>();
        for (std::size_t rank = 0; rank < Places.size(); ++rank) {
            // The kinds take turns from rank to rank and start over after the last one.
            const auto kind = static_cast<Source::Kinds>(rank % static_cast<std::size_t>(Source::Kinds::Length));
            if (Card* card = source.CreateCard(kind, static_cast<Source::Letters>(rank), "Blue"))
                mCards.push_back(card);
        }
        Throw(true);
    }

    void OnFrame(float) override {
        for (Card* card : mCards) card->UpdateMotion();
    }

private:
    using Card = Corvand::Visuals::FrenchCardSprite;

    static constexpr float FlightSeconds = 0.7f;
    static constexpr float SecondsBetweenCards = 0.16f;
    // Must outlast a whole throw: with 13 cards the last one lands after 12 * 0.16 + 0.7 = 2.62
    // seconds, which leaves about 1.9 seconds of rest.
    static constexpr float RoundSeconds = 4.5f;
    static constexpr float FaceDown = 180;
    static inline const Engine::Vec3 Lift{0, 0, -1.5f};
    static inline const Engine::Vec3 CardThickness{-0.006f, 0.008f, -0.01f};

    void Throw(bool isDealing) {
        for (std::size_t i = 0; i < mCards.size(); ++i) {
            // Card 0 lies on top of the pile, so it leaves first when dealing. Gathering runs the
            // other way: the last card has none below it and flies first, so the pile is rebuilt
            // from the bottom.
            const auto above = static_cast<float>(i);
            const auto below = static_cast<float>(mCards.size() - 1 - i);
            const Engine::Vec3 inPile = Pile + CardThickness * below;
            if (isDealing) {
                mCards[i]->StartMotion(FlightSeconds, SecondsBetweenCards * above, inPile, Places[i], Lift, FaceDown,
                                       0);
            } else {
                mCards[i]->StartMotion(FlightSeconds, SecondsBetweenCards * below, Places[i], inPile, Lift, 0,
                                       FaceDown);
            }
        }
        CallAfter(RoundSeconds, [this, isDealing] { Throw(!isDealing); });
    }

    std::vector<Engine::Handle<Card>> mCards;
};

}  // namespace Samples

/*
 * Adds up one try's points from crushes and targets under the level's rules. Everything passes
 * through Add, which drops points once the score is closed.
 */
#include "crushing_game/Game/TavScore.h"

#include <utility>

#include "crushing_game/Game/TavDefinition.h"

namespace Tav {

void TavScore::Tick(float seconds) {
    if (scoreHelper_FastCrushingMultipler > 0) scoreHelper_FastCrushingTimer += seconds;
}

// The multiplier compounds along a run. With a base of 10 points and a rule multiplier of 2, two
// fast crushes give 20 and then 40; a slow one gives a plain 10 and zeroes the multiplier, which
// also stops the clock at 0.
void TavScore::AddCrush(const TavDefinition& rules, float gridSquares) {
    float points = rules.ScoreForCrushing + rules.ScoreForCrushingBySize * gridSquares;
    float& multiplier = scoreHelper_FastCrushingMultipler;
    if (std::exchange(scoreHelper_FastCrushingTimer, 0) < rules.ScoreForFastCrushingTime) {
        multiplier = (multiplier <= 0 ? 1 : multiplier) * rules.ScoreForFastCrushingMultiplier;
        points *= multiplier;
    } else {
        multiplier = 0;
    }
    Add(std::ceil(points));
}

void TavScore::AddTarget(const TavDefinition& rules) {
    Add(rules.ScoreForTargets);
}

void TavScore::NoteTargets(const TavDefinition& rules, int all, int ready) {
    if (ready <= scoreHelper_LastReadyTargets) return;

    scoreHelper_LastReadyTargets = ready;
    if (ready >= all && !std::exchange(scoreHelper_AllTargets, true)) Add(rules.ScoreForAllTargets);
}

void TavScore::Add(double points) {
    if (isClosed) return;
    score = Engine::TruncateToInt(static_cast<double>(score) + Engine::TruncateToInt(points));
}

}  // namespace Tav

#pragma once

namespace Tav {

class TavDefinition;

/// The score of one try at a level. It saturates rather than overflow.
class TavScore {
public:
    int Value() const { return score; }

    /// Lets time pass between crushes. The clock runs only during a run of fast ones, so the first crush, and the first
    /// after a slow one, always count as fast.
    void Tick(float seconds);
    void AddCrush(const TavDefinition& rules, float gridSquares);
    void AddTarget(const TavDefinition& rules);
    /// Gives the bonus, once, when a newly collected target completes all that are present.
    void NoteTargets(const TavDefinition& rules, int all, int ready);
    /// Once the level is decided nothing adds to the score, so that every report of it shows one number.
    void Close() { isClosed = true; }

private:
    void Add(double points);

    int score = 0;
    float scoreHelper_FastCrushingMultipler = 0;  ///< 0 outside a run.
    float scoreHelper_FastCrushingTimer = 0;
    int scoreHelper_LastReadyTargets = 0;
    bool scoreHelper_AllTargets = false;
    bool isClosed = false;
};

}  // namespace Tav

// The crushing game as it ships, interface and all, on its heaviest level.
#include <chrono>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/Core/Log.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Physics/Physics3D.h"
#include "tests/Support/AllocationCounter.h"
#include "tests/Support/Drawing.h"
#include "tests/crushing_game/GameRun.h"

namespace {

using namespace Engine;
using Clock = std::chrono::steady_clock;

// Runs the game on the level with the most blocks. The benchmarks build it before their loops, so
// that launching and searching stay out of the measured time.
class HeaviestLevel {
public:
    HeaviestLevel() {
        // The first launch serves only to compare the levels. The name is all that is carried over
        // to the second, which goes to that level's page.
        mRun.Launch();
        mName = FindHeaviest().GetObject().Name();
        mRun.LaunchAt(mName);
        mRun.AwaitPage(mName);
        mRun.RunFor(5);
    }

    Tav::GameRun& Run() { return mRun; }

    std::string Label() { return fmt::format("{}, {} blocks", mName, BlocksOf(*mRun.Game().Level())); }

    // A running total over both physics systems: the time of one frame is the difference between a
    // reading after it and one before it.
    double LibrarySeconds() {
        return mRun.Scene().System<Physics2D>().LibrarySeconds() + mRun.Scene().System<Physics3D>().LibrarySeconds();
    }

    /// Crushes the lowest block about as often as a player can, and starts again while things are still falling.
    void KeepCollapsing(benchmark::State& state) {
        constexpr int FramesPerCrush = 30;
        constexpr int FramesPerCollapse = 180;

        // Frame 0 resets too, so each run of 180 frames starts on a new level and crushes at its
        // frames 0, 30, 60, 90, 120 and 150. The reset and the step after it are kept off the
        // clock.
        if (mFrame % FramesPerCollapse == 0) {
            state.PauseTiming();
            mRun.Game().ResetLevel();
            mRun.Step();
            state.ResumeTiming();
        }
        if (mFrame++ % FramesPerCrush == 0) mRun.Game().ItemCrushIt(LowestBlock(), {0, 1, -3});
    }

private:
    // Counts the blocks under the first source only, so a level needs at least one source.
    static std::size_t BlocksOf(const Tav::TavLevel& level) {
        return level.Sources.front().Get()->GetComponentsInTree<Tav::TavCrushItem>().size();
    }

    // Numbers start at 1, and the first null ends the search. Of equal levels the earliest wins:
    // with 40, 90 and 90 blocks it is the second.
    const Tav::TavLevel& FindHeaviest() {
        const Tav::TavLevel* heaviest = mRun.Game().GetLevel(1);
        for (int number = 2; const Tav::TavLevel* level = mRun.Game().GetLevel(number); ++number) {
            if (BlocksOf(*level) > BlocksOf(*heaviest)) heaviest = level;
        }
        return *heaviest;
    }

    // Passes over items of other kinds and blocks at height 0 or below: of heights 0, 0.5 and 2 it
    // picks 0.5. Null when none qualifies.
    Tav::TavCrushItem* LowestBlock() {
        Tav::TavCrushItem* lowest = nullptr;
        for (Tav::TavItem* item : mRun.Game().Items()) {
            auto* block = dynamic_cast<Tav::TavCrushItem*>(item);
            if (block && block->Height() > 0 && (!lowest || block->Height() < lowest->Height())) lowest = block;
        }
        return lowest;
    }

    // Declared before mRun, so that it is set up before the run and outlives it.
    Log::Redirection mQuiet{[](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) fmt::print("ERROR OCCURRED: {}\n", line);
    }};
    Tav::GameRun mRun;
    std::string mName;
    int mFrame = 0;
};

/// Runs a benchmark, so that an Error, such as a mistake in a level's file, is its error and does not end the program.
template <void (*Body)(benchmark::State&)>
void Guarded(benchmark::State& state) {
    try {
        Body(state);
    } catch (const Engine::Error& error) {
        state.SkipWithError(error.what());
    }
}

void Collapse(benchmark::State& state) {
    HeaviestLevel level;
    std::chrono::duration<double> frames{};
    double inLibraries = 0;
    for ([[maybe_unused]] auto iteration : state) {
        level.KeepCollapsing(state);
        // Subtracting before the step and adding after it sums the differences: readings of 10 and
        // 12 add 2. The crush above lies outside both this and the frame time.
        inLibraries -= level.LibrarySeconds();
        const Clock::time_point start = Clock::now();
        level.Run().Step();
        frames += Clock::now() - start;
        inLibraries += level.LibrarySeconds();
    }
    // With 2 seconds of frames, 1.5 of them in the physics libraries, the share is 0.25.
    state.counters["own_share"] = 1 - inLibraries / frames.count();
    state.SetLabel(level.Label());
}
BENCHMARK(Guarded<Collapse>)->Name("Frame/Collapse")->Unit(benchmark::kMillisecond);

void Rest(benchmark::State& state) {
    HeaviestLevel level;
    std::int64_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const Testing::AllocationCounter counter;
        level.Run().Step();
        allocations += counter.Count();
    }
    // The total is divided by the iterations: 12000 allocations over 6000 frames show as 2.
    state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
    state.SetLabel(level.Label());
}
// Few enough frames that the hub does not show an advertisement by itself.
BENCHMARK(Guarded<Rest>)->Name("Frame/Rest")->Unit(benchmark::kMillisecond)->Iterations(6000);

void Draw(benchmark::State& state) {
    HeaviestLevel level;
    Testing::Drawing drawing;
    const auto showFrame = [&] {
        level.Run().Step();
        drawing.Graphics().Finish();
    };
    showFrame();  // Compiles the shaders.

    std::int64_t drawCalls = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Argument 0 draws the level at rest, 1 draws it while it collapses.
        if (state.range(0) != 0) level.KeepCollapsing(state);
        showFrame();
        drawCalls += drawing.Graphics().Stats().DrawCalls;
    }
    state.counters["draw_calls"] = benchmark::Counter(drawCalls, benchmark::Counter::kAvgIterations);
    // One per iteration over the elapsed time gives frames per second: 300 iterations in 2 seconds
    // show as 150. UseRealTime below makes that wall-clock time.
    state.counters["frames"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
    state.SetLabel(level.Label());
}
BENCHMARK(Guarded<Draw>)
    ->Name("Frame/Draw")
    ->ArgName("collapsing")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

/// The level that was there is deleted in the same frame, as in the game.
void Load(benchmark::State& state) {
    HeaviestLevel level;
    for ([[maybe_unused]] auto iteration : state) {
        level.Run().Game().ResetLevel();
        level.Run().Step();
    }
    state.SetLabel(level.Label());
}
BENCHMARK(Guarded<Load>)->Name("LoadLevel/Heaviest")->Unit(benchmark::kMillisecond);

}  // namespace

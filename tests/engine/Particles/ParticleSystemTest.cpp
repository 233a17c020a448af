/*
 * Loads a particle system from a line of scene text, steps the scene by whole frames and compares
 * particle counts, positions and drawn pixels with values worked out by hand. Load() wraps the
 * settings in an object named Px and returns its component; FrameSeconds sets how much time a
 * Step() stands for.
 */
#include "engine/Particles/ParticleSystem.h"
#include "tests/Support/Drawing.h"
#include "tests/Support/SceneTest.h"

namespace Engine {
namespace {

class ParticleSystemTest : public Testing::SceneTest {
protected:
    // A sixteenth of a second is exact in binary, so frame times add up without rounding: 8 steps
    // are 0.5 s.
    ParticleSystemTest() { FrameSeconds = 0.0625f; }

    ParticleSystem& Load(const std::string& settings, const std::string& pose = "") {
        LoadText("children: [{ name: Px, ParticleSystem: { " + settings + " }, " + pose + " }]");
        return ComponentAt<ParticleSystem>("Px");
    }
};

TEST_F(ParticleSystemTest, EmitsItsBurstsAndItsRateOnceAndLivesUntilTheLastParticleDies) {
    ParticleSystem& system =
        Load("IsPlayingOnEnable: false, EmissionRate: 4, Bursts: [{ Count: 10 }, { Time: 0.5, Count: 5 }]");
    Step();
    EXPECT_FALSE(system.IsAlive());

    system.Play();
    EXPECT_TRUE(system.IsAlive());
    // 12 is the burst of 10 and half a second at 4 a second; the burst due at 0.5 s is not in yet.
    // The 19 adds its 5 and two more from the rate, which has ended by then.
    Step(8);
    EXPECT_EQ(system.Particles().size(), 12u);
    Step(16);
    EXPECT_EQ(system.Particles().size(), 19u);
    EXPECT_FALSE(system.IsEmitting());
    Step(23);
    EXPECT_TRUE(system.IsAlive());
    Step();
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, ALoopKeepsToItsLimitUntilItIsStoppedOrSwitchedOff) {
    // A cycle of no length and a rate beyond any integer type: the work has to end at MaxParticles
    // and not go on to what is due.
    ParticleSystem& system = Load("IsLooping: true, Duration: 0, EmissionRate: 1e30, MaxParticles: 50");
    Step(100);
    EXPECT_EQ(system.Particles().size(), 50u);

    system.Stop();
    EXPECT_TRUE(system.IsAlive());
    system.Clear();
    Step();
    EXPECT_FALSE(system.IsAlive());

    system.Play();
    Step();
    system.GetObject().SetActive(false);
    EXPECT_FALSE(system.IsAlive());
}

// Cycles of a quarter of a second begin at 0, 0.25, ..., 9.75: forty in the frames of the first ten seconds but the
// last, at any frame rate. Cycles shorter than a frame still run whole: 0.04 s cycles in 9.9 s are 248.
TEST_F(ParticleSystemTest, ALoopsCyclesKeepTheirLengthAtAnyFrameRate) {
    struct Case {
        int FramesPerSecond;
        std::string Settings;
        std::size_t Particles;
    };
    const std::string oneBurst = "Duration: 0.25, Bursts: [{ Count: 1 }]";
    // In the 120 case each of the 40 cycles gives 1 + 2; the last burst comes at 9.75 + 0.2 = 9.95
    // s, just before the end at 9.967 s.
    const Case cases[] = {
        {10, oneBurst, 40},
        {30, oneBurst, 40},
        {60, oneBurst, 40},
        {120, oneBurst, 40},
        {30, "Duration: 0.25, Bursts: [{ Count: 1 }, { Time: 0.2, Count: 2 }]", 120},
        {10, "Duration: 0.04, Bursts: [{ Count: 1 }]", 248},
    };
    for (const Case& test : cases) {
        Restart();
        FrameSeconds = 1.0f / static_cast<float>(test.FramesPerSecond);
        ParticleSystem& system = Load("IsLooping: true, Lifetime: 100, MaxParticles: 10000, " + test.Settings);
        Step(10 * test.FramesPerSecond - 1);
        EXPECT_EQ(system.Particles().size(), test.Particles) << test.FramesPerSecond << " a second, " << test.Settings;
    }
}

TEST_F(ParticleSystemTest, ThrowsItsPaletteThroughTheObjectsCone) {
    ParticleSystem& system =
        Load("Bursts: [{ Count: 200 }], Spread: 30, Speed: 2, StartColor: { OneOf: [[1, 0, 0], [0, 0, 1]] }",
             "position: [5, 0, 0], rotation: [0, 0, -90], scale: 3");
    Step(9);
    int redCount = 0;
    for (const ParticleSystem::Particle& particle : system.Particles()) {
        // The particles are 8 frames old, 0.5 s: speed 2 times 0.5 s times scale 3 is 3. The turn
        // by -90 degrees points the cone along +x.
        const Vec3 travelled = particle.Position - Vec3(5, 0, 0);
        EXPECT_NEAR(glm::length(travelled), 3, 1e-3f);
        EXPECT_GT(travelled.x, 3 * std::cos(glm::radians(30.1f)));
        redCount += particle.Tint == Color{1, 0, 0};
    }
    // The standard deviation for 200 even picks is about 7, so 30 leaves room for more than four
    // of them.
    EXPECT_NEAR(redCount, 100, 30);
}

TEST_F(ParticleSystemTest, FacesTheCameraAndFadesOverItsLife) {
    Testing::Drawing drawing;
    LoadText(
        "children: [{ position: [10, 0, 0], rotation: [0, -90, 0], Camera: { Clear: Color, Background: [0, 0, 1] } }]");
    Load(
        "Bursts: [{ Count: 1 }], Speed: 0, Size: 2, Lifetime: 1, StartColor: [1, 0, 0], AlphaOverLife: { 0: 1, 1: 0 }");
    Step(9);
    const Image picture = drawing.Draw();
    // Half way through its life the red has alpha 0.5 over the blue background; the second point
    // lies beside the particle.
    EXPECT_THAT(picture.At(270, 540), Testing::IsColor(128, 0, 128));
    EXPECT_THAT(picture.At(270, 620), Testing::IsColor(0, 0, 255));
}

}  // namespace
}  // namespace Engine

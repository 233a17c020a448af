/*
 * Checks sound by its samples: synthetic clips go through sources and the mixer, and the rendered
 * output is compared with what arithmetic predicts. Tone, Constant and SineFile make the input,
 * while Peak and GreatestJump measure the output for loudness and clicks. Listen ties the two
 * clocks together, stepping the scene and then rendering as many samples as those frames last. The
 * mix comes out one limiter block late, which the comparisons sample by sample have to allow for.
 * Other tests read the game's own sound files and convert generated ones from several rates and
 * formats.
 */
#include <cstdlib>

#include "engine/Audio/AudioSource.h"
#include "engine/Audio/AudioSystem.h"
#include "tests/Support/SceneTest.h"

using namespace Engine;
using namespace Testing;

namespace {

// Starts at phase zero, so the first sample is silent and a start makes no click of its own.
std::shared_ptr<AudioClip> Tone(float hertz, float seconds, float amplitude) {
    auto clip = std::make_shared<AudioClip>();
    for (int i = 0; i < RoundToInt(seconds * SampleRate); ++i) {
        clip->Samples.push_back(amplitude * std::sin(2 * Pi * hertz * i / SampleRate));
    }
    return clip;
}

// A level without a wave makes the sum of several voices, and any fade among them, readable from
// each single sample.
std::shared_ptr<AudioClip> Constant(float level, std::size_t length) {
    auto clip = std::make_shared<AudioClip>();
    clip->Samples.assign(length, level);
    return clip;
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The greatest difference between neighbours: a click is a jump that the tones alone cannot make.
float GreatestJump(std::span<const float> samples) {
    float jump = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) jump = std::max(jump, std::abs(samples[i] - samples[i - 1]));
    return jump;
}

// Lowest byte first, as WAV files store numbers: 0x1234 in two bytes becomes 34 12. Bits above
// byteCount bytes are dropped.
std::string LittleEndian(std::uint32_t value, int byteCount) {
    std::string bytes;
    for (int i = 0; i < byteCount; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xff);
    return bytes;
}

/// A PCM WAV file of a sine 0.4 loud in mono; in stereo 0.6 on the left and 0.2 on the right, which mix to 0.4.
std::string SineFile(float hertz, int rate, int channels, int bits, int frames) {
    std::string data;
    for (int frame = 0; frame < frames; ++frame) {
        const float sine = std::sin(2 * Pi * hertz * frame / rate);
        for (const float amplitude : channels == 1 ? std::vector{0.4f} : std::vector{0.6f, 0.2f}) {
            const float sample = amplitude * sine;
            // Samples of 8 bits are unsigned around 128, those of 16 bits signed. The cast to 16
            // unsigned bits turns a negative value into its two's complement, so -1 is written as
            // FF FF.
            data += bits == 8 ? LittleEndian(128 + RoundToInt(128 * sample), 1)
                              : LittleEndian(static_cast<std::uint16_t>(RoundToInt(32768 * sample)), 2);
        }
    }
    const int frameBytes = channels * bits / 8;
    // The RIFF size leaves out its own first eight bytes, so it is the 44 bytes of header less 8,
    // plus the data. The fields after the format tag 1, which means PCM, are channels, rate, bytes
    // a second, bytes a frame and bits a sample.
    return "RIFF" + LittleEndian(36 + data.size(), 4) + "WAVEfmt " + LittleEndian(16, 4) + LittleEndian(1, 2) +
           LittleEndian(channels, 2) + LittleEndian(rate, 4) + LittleEndian(rate * frameBytes, 4) +
           LittleEndian(frameBytes, 2) + LittleEndian(bits, 2) + "data" + LittleEndian(data.size(), 4) + data;
}

class AudioTest : public SceneTest {
protected:
    AudioTest() : SceneTest("crushing_game") {}

    AudioSource& Source(std::shared_ptr<AudioClip> clip) {
        auto& source = Create<AudioSource>();
        source.Clip = std::move(clip);
        return source;
    }

    /// Steps the scene and gives what was heard meanwhile, which is also added to Heard.
    std::span<const float> Listen(int frames) {
        // At 44100 samples a second a frame of 1/60 s is exactly 735 samples, so nothing is lost
        // to the integer division.
        const std::size_t count = frames * SampleRate / 60;
        Step(frames);
        // Growing the vector may move it, so a span from an earlier call must not be used after
        // this one.
        Heard.resize(Heard.size() + count);
        Scene().System<AudioSystem>().GetMixer().Render(std::span(Heard).last(count));
        return std::span(Heard).last(count);
    }

    // Everything heard since the test began, without gaps, so that GreatestJump also sees the
    // seams between two calls of Listen.
    std::vector<float> Heard;
};

TEST_F(AudioTest, AClipIsHeardUnchangedAtItsVolumeAndPlaysForItsLength) {
    AudioSource& source = Source(Tone(440, 0.49f, 0.8f));
    source.SetVolume(0.5f);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    // The clip of 0.49 s lasts 29.4 frames: it still plays after 29 and has ended after 30.
    Listen(29);
    EXPECT_TRUE(source.IsPlaying());
    Listen(1);
    EXPECT_FALSE(source.IsPlaying());

    // The first block out of the limiter comes before any of the clip. Halving a float is exact,
    // so the samples can be compared for equality.
    const std::size_t delay = Limiter::Block().size();
    for (std::size_t i = 0; i < source.Clip->Samples.size(); ++i)
        ASSERT_EQ(Heard[delay + i], source.Clip->Samples[i] / 2);
    EXPECT_EQ(Peak(Listen(5)), 0);
}

TEST_F(AudioTest, StoppingDeactivatingAndVolumeChangesDoNotClick) {
    AudioSource& source = Source(Tone(97, 5, 0.8f));
    // Deactivating comes last because nothing switches the object on again; the Play after the
    // loop relies on that too.
    const std::function<void()> silencers[] = {[&] { source.Stop(); }, [&] { source.SetVolume(0); },
                                               [&] { source.GetObject().SetActive(false); }};
    for (const auto& silence : silencers) {
        source.SetVolume(1);
        source.Play();
        EXPECT_NEAR(Peak(Listen(4)), 0.8f, 0.01f);
        silence();
        // Two frames let the fade and the limiter's delay run out before exact silence is
        // expected.
        Listen(2);
        EXPECT_EQ(Peak(Listen(1)), 0);
        source.Stop();
        Listen(2);
    }
    // A 97 Hz tone 0.8 loud moves by at most 2 * Pi * 97 / 44100 * 0.8, about 0.011, from one
    // sample to the next, so the limit leaves little room for a click.
    EXPECT_LT(GreatestJump(Heard), 0.015f);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, AStormOfRestartsNeitherClipsNorClicksAndTheLevelRecovers) {
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 8; ++i) sources.push_back(&Source(Tone(90 + 3 * i, 1, 0.8f)));
    for (int frame = 0; frame < 60; ++frame) {
        // Each frame restarts five neighbouring sources eight times each, and the group moves on
        // by three sources a frame.
        for (int i = 0; i < 40; ++i) sources[(frame * 3 + i % 5) % sources.size()]->Play();
        Listen(1);
    }
    EXPECT_NEAR(Peak(Heard), Limiter::Ceiling, 1e-5f);
    EXPECT_LT(GreatestJump(Heard), 0.05f);

    // Two seconds outlast the tones of one second and give the limiter time to let the level rise
    // again.
    Listen(120);
    sources[0]->Play();
    EXPECT_NEAR(Peak(Listen(5)), 0.8f, 0.005f);
}

TEST(MixerTest, TheVoiceThatGivesWayToA49thFadesOutBesideIt) {
    // 48 voices of 0.0175 sum to 0.84, under the limiter's ceiling, so the mix comes out unchanged, one block late.
    Mixer mixer;
    Mixer::VoiceId nearestToItsEnd = 0;
    // The voices start from the longest to the shortest, so the id kept at the end belongs to the
    // one of 10000 samples. Even that is longer than the 3024 samples rendered, so no voice ends
    // by itself.
    for (int i = 47; i >= 0; --i) nearestToItsEnd = mixer.Start(Constant(0.0175f, 10000 + 100 * i), 1);
    constexpr std::size_t Before = 1024;
    std::vector<float> heard(Before + 2000);
    mixer.Render(std::span(heard).first(Before));
    mixer.Start(Constant(0.005f, 5000), 1);
    mixer.SetVolume(nearestToItsEnd, 1);  // Ended for its owner: this must not bring it back.
    mixer.Render(std::span(heard).subspan(Before));

    constexpr std::size_t Delay = Limiter::Block().size();
    constexpr float FadeSamples = 661;  // 15 ms.
    for (std::size_t i = Delay; i < heard.size(); ++i) {
        // Undoes the limiter's delay. The loop starts at Delay, so the unsigned difference cannot
        // wrap, and mixed - Before below is worked out only once mixed has reached Before.
        const std::size_t mixed = i - Delay;
        // Over its fade, the voice that gave way loses 1/661 of its level a sample, from its first sample on.
        const float fading = mixed < Before ? 1 : std::max(0.0f, 1 - (mixed - Before + 1) / FadeSamples);
        // The 47 voices that stay give 0.8225 throughout. After the fade the newcomer's 0.005 is
        // added to that, which makes 0.8275.
        const float expected = 47 * 0.0175f + fading * 0.0175f + (mixed < Before ? 0 : 0.005f);
        ASSERT_NEAR(heard[i], expected, 1e-5f) << "sample " << i;
    }
}

TEST_F(AudioTest, TheGamesSoundsAreShortSoftAndStartAndEndInSilence) {
    for (const char* name : {"Crush", "Hit1", "Hit2", "Hit3", "Hit4", "Win", "Lose"}) {
        SCOPED_TRACE(name);
        const auto clip = Scene().Assets().Get<AudioClip>(name);
        EXPECT_THAT(clip->Duration(), testing::AllOf(testing::Gt(0.05f), testing::Lt(2)));
        EXPECT_THAT(Peak(clip->Samples), testing::AllOf(testing::Gt(0.1f), testing::Lt(0.7f)));
        // A clip that began or ended away from zero would click, however smooth the rest is.
        EXPECT_LT(Peak(std::array{clip->Samples.front(), clip->Samples.back()}), 0.001f);
    }
}

TEST_F(AudioTest, AClipAtTheMixRateHoldsItsFileSampleForSample) {
    for (const char* name : {"Crush", "Hit1", "Hit2", "Hit3", "Hit4", "Win", "Lose"}) {
        SCOPED_TRACE(name);
        const std::string file = *Scene().Assets().FindFile(std::string("Sounds/") + name + ".wav");
        const auto clip = Scene().Assets().Get<AudioClip>(name);
        constexpr std::size_t DataOffset = 44;  // After the header of a plain 16-bit file.
        ASSERT_EQ(clip->Samples.size(), (file.size() - DataOffset) / 2);
        for (std::size_t i = 0; i < clip->Samples.size(); ++i) {
            // The cast to an unsigned byte matters where char is signed: a low byte of 0x80 or
            // more would otherwise fill the high bits with ones. For the bytes 00 C0 the result is
            // -16384 / 32768 = -0.5.
            const auto low = static_cast<std::uint8_t>(file[DataOffset + 2 * i]);
            const auto high = static_cast<std::uint8_t>(file[DataOffset + 2 * i + 1]);
            ASSERT_EQ(clip->Samples[i], static_cast<std::int16_t>(high << 8 | low) / 32768.0f) << "sample " << i;
        }
    }
}

TEST_F(AudioTest, AClipAtAnyRateIsConvertedToItsWholeLength) {
    struct Case {
        int Rate, Channels, Bits, Frames;
        std::size_t Length;  ///< Frames x 44100 / rate, rounded up: the instants of the mix that lie in the clip.
        float Hertz = 50;    ///< The clip holds whole half-waves, so that it starts and ends in silence.
    };
    const Case cases[] = {
        {8000, 1, 16, 1600, 8820},   {8000, 2, 16, 1600, 8820},     {8000, 1, 8, 1600, 8820},
        {11025, 1, 16, 2205, 8820},  {11025, 2, 16, 2205, 8820},    {22050, 1, 16, 4410, 8820},
        {22050, 2, 8, 4410, 8820},   {22050, 1, 16, 2205, 4410},    {48000, 1, 16, 9600, 8820},
        {48000, 2, 16, 9600, 8820},  {48000, 1, 16, 1000, 919, 48},  // 918.75
        {8000, 1, 16, 20, 111, 200},                                 // 110.25
        {44100, 2, 16, 4410, 4410},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.Rate << " Hz, " << test.Channels << " channels, " << test.Bits
                                        << " bits, " << test.Frames << " frames");
        // Each case puts its file under the same name, so the clip has to be read right after it.
        Scene().Assets().AddFile("Sounds/Sine.wav",
                                 SineFile(test.Hertz, test.Rate, test.Channels, test.Bits, test.Frames));
        const auto clip = AudioClip::FindAsset(Scene().Assets(), "Sine");
        const std::vector<float>& samples = clip->Samples;
        EXPECT_EQ(samples.size(), test.Length);
        float greatestError = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // Holds for mono and stereo alike, as the two stereo channels average to 0.4.
            const float expected = 0.4f * std::sin(2 * Pi * test.Hertz * i / SampleRate);
            greatestError = std::max(greatestError, std::abs(samples[i] - expected));
        }
        // Within the steps of 8 bits, 1/256, and the converter's filter, which rounds the wave a little.
        EXPECT_LT(greatestError, 0.01f);
    }
}

TEST_F(AudioTest, AnotherRateIsConvertedAndABrokenFileIsNamed) {
    std::string file = *Scene().Assets().FindFile("Sounds/Win.wav");
    constexpr std::size_t RateOffset = 24;
    // Two bytes of the four are enough, since 44100 and 22050 both fit in 16 bits and the upper
    // two are zero.
    file.replace(RateOffset, 2, "\x22\x56");  // 22050, little-endian.
    Scene().Assets().AddFile("Sounds/Slow.wav", file);
    // Twice as many samples, to the last one, as the file at its own rate.
    EXPECT_EQ(Scene().Assets().Get<AudioClip>("Slow")->Samples.size(),
              2 * Scene().Assets().Get<AudioClip>("Win")->Samples.size());

    // An empty file, and one that breaks off inside its format fields.
    for (const std::size_t length : {0, 30}) {
        Scene().Assets().AddFile("Sounds/Cut.wav", file.substr(0, length));
        EXPECT_THAT([&] { Scene().Assets().Get<AudioClip>("Cut"); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("Sounds/Cut.wav")));
    }
}

TEST_F(AudioTest, TheSpeakerOnlyWarnsWithoutADevice) {
    for (const auto& [driver, warnings] : {std::pair{"dummy", 0u}, {"missing", 1u}}) {
        // SDL picks its audio driver by this variable, so it has to be set before the speaker is
        // opened. SDL has a driver called dummy and none called missing.
        setenv("SDL_AUDIODRIVER", driver, true);
        Restart();
        Scene().System<AudioSystem>().OpenSpeaker();
        AudioSource& source = Source(Tone(440, 1, 0.5f));
        source.Play();
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_EQ(Warnings.size(), warnings);
    }
    // The environment belongs to the whole process, so tests that run later would otherwise
    // inherit the missing driver.
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace

/*
 * Checks sound from recipe to device. Clips and a synthesised note are examined sample by sample,
 * the SoundManager's switches by which sources they mute, and the output by having SDL write to a
 * file. The device opens while frames run, so that test polls with a limit instead of expecting an
 * answer at once.
 */
#include "art/sound/SoundLibrary.h"
#include "art/sound/Synthesiser.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Assets.h"
#include "gameplay/sound/SoundManager.h"
#include "support/EngineTest.h"

#include <future>
#include <thread>

namespace Reelmoor {
namespace {

using SoundTest = EngineTest;

TEST_F(SoundTest, EverySoundIsHeardAndNeitherClipsNorClicksAtItsEnds)
{
    for (const SharedClip& clip : SoundLibrary::Current().All()) {
        const auto& samples = clip->Data();
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The peak is the larger swing to either side: -9000 and 7000 give 9000. The upper limit
        // is below half of the 16-bit range, which leaves room for several sounds at once.
        EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(1500), testing::Lt(16000)))
            << clip->Name();
        // Played once it starts and ends in silence; looped, its ends meet.
        EXPECT_LT(std::abs(samples.front() - samples.back()), 300) << clip->Name();
        if (clip->Name().starts_with("music/"))
            EXPECT_GE(clip->Seconds(), 30);
    }
}

TEST_F(SoundTest, ANoteHasItsPitchAndABrokenRecipeItsPlace)
{
    const auto read = [](std::string_view notes) {
        const auto text = fmt::format(R"({{"step": 1, "voices": [{{"notes": "{}"}}]}})", notes);
        return SoundRecipe::Read(JsonNode::Parse(text, "a.json"), {});
    };
    const auto samples = Synthesise(read("Bb4"));
    int cycles = 0;
    // Each rise through zero is one cycle, so counting over one second of samples gives the
    // frequency; B flat above middle C is about 466 Hz.
    for (int i = 1; i < AudioClip::SampleRate; ++i)
        cycles += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(cycles, 466, 1);
    EXPECT_THAT([&] { read("C4 H4"); },
                testing::ThrowsMessage<ContentError>("a.json: voices[0].notes: cannot read \"H4\""));
}

TEST_F(SoundTest, TheTwoSwitchesMuteTheirOwnSources)
{
    SoundManager& sounds = SoundManager::Create();
    EXPECT_EQ(sounds.musicClicps.size(), EnumValues<MusicSoundType>.size());
    sounds.PlayBg(BGSoundType::Menu);
    // Gives one character per source in the order of the list, 'x' for audible and '-' for muted.
    // The step sounds are asked to play first, so a mute must hold against that.
    const auto heard = [&] {
        sounds.PlayFootStep(true);
        sounds.PlayFootSwiming(true);
        std::string sources;
        for (const AudioSource* source : {sounds.sound_source, sounds.music_source, sounds.parallelSoundSource,
                                          sounds.footStep_source, sounds.footSwiming_source})
            sources += source->IsMuted() ? '-' : 'x';
        return sources;
    };
    // A result of 1 means muted. This switch silences the music and parallel sources, the other
    // one the sound and footstep sources. The swimming source stays audible under both.
    EXPECT_EQ(sounds.ChangeMusicSound(), 1);
    EXPECT_EQ(heard(), "x--xx");
    EXPECT_EQ(sounds.ChangeBGSound(), 1);
    EXPECT_EQ(sounds.ChangeMusicSound(), 0);
    EXPECT_EQ(heard(), "-xx-x");

    sounds.sound_source->Stop();
    RunFrames(2);
    EXPECT_FALSE(sounds.sound_source->IsPlaying());
    // Unmuting must also start a source that was stopped meanwhile.
    sounds.UnmuteBGSound();
    RunFrames(2);
    EXPECT_TRUE(sounds.sound_source->IsPlaying());
}

TEST_F(SoundTest, ADeviceGetsTheSoundAndNoDeviceIsSilence)
{
    AudioOutput& output = AudioOutput::Current();
    // Runs frames for as long as the device is opening, but gives up after 500 tries of at least
    // 10 ms each.
    const auto open = [&] {
        output.Open();
        for (int tries = 0; tries < 500 && output.IsOpening(); ++tries) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return output.IsOpen();
    };
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_FALSE(open());
    std::promise<void> gate;
    // The samples are held back until the gate opens, or for 5 seconds at most. A shared future is
    // used because it can be copied along with the lambda.
    const SharedClip tone = std::make_shared<AudioClip>("tone", 1, [opened = gate.get_future().share()] {
        opened.wait_for(std::chrono::seconds(5));
        return AudioClip::Samples(1000, 0x1234);
    });
    auto& source = Spawn<AudioSource>();
    source.PlayOneShot(tone);

    const TempFolder folder;
    const auto file = folder.Path() / "sound.raw";
    // SDL's disk driver writes the raw output to the named file. Both variables must be set before
    // Open.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    output.Open();
    source.PlayOneShot(tone); // before the device is open
    ASSERT_TRUE(open());
    EXPECT_FALSE(tone->IsReady()) << "playing waited for the samples";
    gate.set_value();
    // In little-endian order 0x1234 is stored as the bytes 34 12, so two samples in a row show
    // that the tone arrived at full strength.
    const auto written = [&] { return ReadFile(file).find("\x34\x12\x34\x12") != std::string::npos; };
    for (int tries = 0; tries < 500 && !written(); ++tries) {
        RunFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(written());
}

} // namespace
} // namespace Reelmoor

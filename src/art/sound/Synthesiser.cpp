/*
 * Renders a recipe by adding everything into one buffer of floats and converting it to 16 bits at
 * the end. Synthesise calls AddNote for each note, then AddEchoes on the finished mix, and last
 * scales the loudest sample to the recipe's peak, so levels before that matter only relative to
 * each other. Notes and echoes both wrap round the end of the buffer. The notes share one
 * Generator, so the noise of one depends on how much was drawn before it.
 */
#include "art/sound/Synthesiser.h"

#include "engine/base/Generator.h"

#include <algorithm>
#include <cmath>

namespace Reelmoor {
namespace {

constexpr float rate = AudioClip::SampleRate;

// Of a phase in turns. Two parabolas are near enough for the ear and several times faster than std::sin.
float Sine(float phase)
{
    // Runs half a turn behind the phase, hence the minus sign at the end: phase 0.25 gives x =
    // -0.5, a parabola of -1 and a result of 1.
    const float x = 2 * (phase - std::floor(phase)) - 1;
    const float parabola = 4 * x * (1 - std::abs(x));
    return -(0.225f * (parabola * std::abs(parabola) - parabola) + parabola);
}

float Smooth(float t)
{
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

float GlideAt(const std::vector<float>& glide, float progress)
{
    if (glide.empty())
        return 1;
    // Past the end of the note, during its release, the last ratio holds. For a glide of 1, 2, 1
    // and progress 0.75, the place is 1.5, halfway from 2 to 1.
    const float place = Clamp01(progress) * float(glide.size() - 1);
    const auto before = std::size_t(place);
    return Lerp(glide[before], glide[std::min(before + 1, glide.size() - 1)], place - float(before));
}

// White noise through a state-variable band-pass filter, about equally loud at every pitch.
class BandOfNoise {
public:
    float Next(float hertz, float resonance, Generator& chance)
    {
        // The tangent shoots up near half the sample rate, so the pitch is kept below that.
        const float gain = std::tan(Pi * std::clamp(hertz / rate, 0.001f, 0.45f)), damping = 1 / resonance;
        const float high =
            (chance.Range(-1, 1) - (gain + damping) * bandState - lowState) / (1 + gain * (gain + damping));
        const float band = gain * high + bandState;
        const float low = gain * band + lowState;
        // Carried from one sample to the next, so each note needs a filter of its own.
        bandState = gain * high + band;
        lowState = gain * band + low;
        // The power let through grows with gain / damping, and this factor takes that out again.
        return band * std::sqrt(damping / gain);
    }

private:
    float bandState = 0, lowState = 0;
};

struct Oscillator {
    float ratio, level, fade, phase = 0;
};

// What runs past the end of `mix` comes round to its start; only a loop is short enough for that.
void AddNote(std::vector<float>& mix, const Voice& voice, const Note& note, Generator& chance)
{
    const Instrument& instrument = voice.instrument;
    const auto fadeFor = [&](float decayRate) {
        // The factor for one sample: after `decay` seconds the level is 1/e, about 0.37, and a
        // decayRate of 2 gets there in half the time.
        return instrument.decay > 0 ? std::exp(-decayRate / (instrument.decay * rate)) : 1;
    };
    std::vector<Oscillator> oscillators;
    // Partials near or above half the sample rate would fold back as false lower tones, so they
    // are left out. The test sees the pitch before glide and vibrato.
    for (const Instrument::Partial& partial : instrument.partials)
        if (partial.ratio * note.hertz < rate * 0.4f)
            oscillators.push_back({partial.ratio, partial.level, fadeFor(partial.decayRate)});
    BandOfNoise noise;
    float noiseLevel = instrument.noise;
    const float noiseFade = fadeFor(1);

    const float length = note.seconds + instrument.release;
    const auto first = std::size_t(note.start * rate);
    for (std::size_t i = 0; i < std::size_t(length * rate); ++i) {
        constexpr float inaudible = 1e-4f;
        const float time = float(i) / rate;
        const float hertz = note.hertz * GlideAt(instrument.glide, time / note.seconds) *
                            (1 + instrument.vibrato.y * Sine(time * instrument.vibrato.x));
        float sample = 0;
        for (Oscillator& oscillator : oscillators) {
            if (oscillator.level < inaudible)
                continue;
            sample += Sine(oscillator.phase) * (oscillator.level *= oscillator.fade);
            // Added up sample by sample instead of computed from the time, so that a changing
            // pitch bends the wave without a jump.
            oscillator.phase += hertz * oscillator.ratio / rate;
            oscillator.phase -= std::floor(oscillator.phase);
        }
        if (noiseLevel > inaudible)
            sample += noise.Next(hertz, instrument.resonance, chance) * (noiseLevel *= noiseFade);
        // Rises from 0 over the attack and starts to fall at note.seconds, reaching 0 at `length`.
        // The tremolo swings between 1 and 1 minus its depth.
        const float envelope = Smooth(time / instrument.attack) * Smooth((length - time) / instrument.release) *
                               (1 - instrument.tremolo.y * (0.5f + 0.5f * Sine(time * instrument.tremolo.x)));
        mix[(first + i) % mix.size()] += sample * envelope * voice.gain;
    }
}

void AddEchoes(std::vector<float>& mix, Vec2 echo)
{
    // Each echo is taken from this copy, or it would be echoed again by the next.
    const std::vector<float> dry = mix;
    for (int repeat = 1; repeat <= SoundRecipe::EchoCount; ++repeat) {
        const auto delay = std::size_t(echo.x * float(repeat) * rate);
        // A level of 0.5 gives echoes of 0.5, 0.25 and 0.125.
        const auto level = float(std::pow(echo.y, repeat));
        for (std::size_t i = 0; i < dry.size(); ++i)
            mix[(i + delay) % mix.size()] += dry[i] * level;
    }
}

} // namespace

AudioClip::Samples Synthesise(const SoundRecipe& recipe)
{
    // The extra sample means the buffer is not empty, as the remainders by its size require.
    std::vector<float> mix(std::size_t(recipe.seconds * rate) + 1);
    Generator chance;
    for (const Voice& voice : recipe.voices)
        for (const Note& note : voice.notes)
            AddNote(mix, voice, note, chance);
    if (recipe.echo.y > 0)
        AddEchoes(mix, recipe.echo);

    const auto [lowest, highest] = std::ranges::minmax(mix);
    // Measures the larger swing of either sign; the 1e-6 keeps a silent mix from dividing by 0. A
    // peak of 0.35 puts the loudest sample near 11468.
    const float scale = recipe.peak * INT16_MAX / std::max({-lowest, highest, 1e-6f});
    AudioClip::Samples samples(mix.size());
    std::ranges::transform(mix, samples.begin(), [scale](float sample) { return std::int16_t(sample * scale); });
    return samples;
}

} // namespace Reelmoor

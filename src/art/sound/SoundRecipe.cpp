/*
 * Turns JSON into voices whose notes have a start, a length in seconds and a pitch in hertz. Read
 * takes the instruments that ReadInstruments made beforehand, lets each voice override fields of
 * the one it uses, and derives the length of the sound from where the voices end. Notes pass from
 * text to beats in ReadBeats, through InRhythm if there is a rhythm, and become pitches only in
 * ReadVoice. Tones therefore stay plain words until then, which is what lets a rhythm write "x" or
 * a number in their place.
 */
#include "art/sound/SoundRecipe.h"

#include "engine/base/ParseNumber.h"

#include <cmath>
#include <ranges>

namespace Reelmoor {
namespace {

constexpr float longestSound = 120;

// The pitches that sound together, none for a rest, and for how many steps.
struct Beat {
    std::vector<std::string> tones;
    float steps = 1;
};

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> words;
    // Dropping empty words allows several spaces in a row, and makes an empty text an empty list,
    // which is how a rest comes to have no tones.
    for (const auto word : std::views::split(text, separator))
        if (!word.empty())
            words.emplace_back(word.begin(), word.end());
    return words;
}

float PositiveNumber(std::string_view text, const JsonNode& where)
{
    // Text that is no number becomes 0, so one test refuses it together with zero and negatives.
    const float number = ParseNumber<float>(text).value_or(0);
    if (number <= 0)
        where.Fail(fmt::format("cannot read \"{}\"", text));
    return number;
}

// "A4", "F#5", "Bb3", or hertz.
float Hertz(std::string_view tone, const JsonNode& where)
{
    // The place of a letter is its semitones above C, with dots for the black keys: C is 0, E is
    // 4, A is 9.
    constexpr std::string_view octave = "C.D.EF.G.A.B";
    constexpr float concertA = 440;
    // A leading dot would match the filler above, so it is sent on to be read as a number. Tones
    // come out of Split, so they have a first character.
    const std::size_t letter = tone[0] == '.' ? octave.npos : octave.find(tone[0]);
    if (letter == octave.npos || tone.size() < 2)
        return PositiveNumber(tone, where);
    const int accidental = tone[1] == '#' ? 1 : tone[1] == 'b' ? -1 : 0;
    // Octaves must be above 0, so "C0" is refused.
    const float octaveNumber = PositiveNumber(tone.substr(accidental == 0 ? 1 : 2), where);
    // Counts in octaves from A4, where A is 9 semitones above C. "Bb3" is 11 - 1 - 9 = 1 semitone
    // above A3, so 2 to the power -1 + 1/12 times 440, about 233 Hz.
    return concertA * std::exp2(octaveNumber - 4 + float(int(letter) + accidental - 9) / 12);
}

// One text, or a list of them to keep the lines short.
std::vector<Beat> ReadBeats(const JsonNode& node)
{
    std::vector<Beat> beats;
    for (const JsonNode& line : node.IsArray() ? node.Items() : std::vector{node}) {
        for (const std::string& word : Split(line.AsString(), ' ')) {
            // Bar lines are only for the reader and take no time.
            if (word == "|")
                continue;
            const std::size_t colon = word.find(':');
            const std::string chord = word.substr(0, colon);
            // "C4+E4:2" is two tones for 2 steps, "C4" one tone for 1 step, and "-:4" a rest of 4.
            beats.push_back({Split(chord == "-" ? "" : chord, '+'),
                             colon == word.npos ? 1 : PositiveNumber(word.substr(colon + 1), line)});
        }
    }
    return beats;
}

// Plays each chord in the rhythm, where "x" is the whole chord and a number is one of its tones.
std::vector<Beat> InRhythm(const std::vector<Beat>& chords, const JsonNode& rhythm)
{
    std::vector<Beat> beats;
    for (const Beat& chord : chords) {
        // The whole rhythm is played once for each chord, and its steps replace the chord's own.
        for (Beat beat : ReadBeats(rhythm)) {
            // A rest among the chords silences its round of the rhythm, which also keeps the
            // remainder below from dividing by 0. Numbers count tones from 1 and wrap: with three
            // tones, 4 gives 3 % 3 = 0, the first again. Rounding up keeps 0.5 from landing below
            // the first tone.
            if (chord.tones.empty() || (!beat.tones.empty() && beat.tones[0] == "x"))
                beat.tones = chord.tones;
            else
                for (std::string& tone : beat.tones)
                    tone = chord.tones[std::size_t(std::ceil(PositiveNumber(tone, rhythm)) - 1) % chord.tones.size()];
            beats.push_back(beat);
        }
    }
    return beats;
}

// `instrument` comes in holding the values to fall back on, and fields absent from the node keep
// them.
Instrument ReadInstrument(const JsonNode& node, Instrument instrument)
{
    // A given list replaces the inherited one instead of adding to it, here and for the glide.
    if (node.Has("partials"))
        instrument.partials.clear();
    for (const JsonNode& partial : node["partials"].Items())
        instrument.partials.push_back({partial[0].AsFloat(), partial[1].AsFloat(), partial[2].AsFloat(1)});
    if (node.Has("glide"))
        instrument.glide.clear();
    for (const JsonNode& ratio : node["glide"].Items())
        instrument.glide.push_back(ratio.AsFloat());
    instrument.noise = node["noise"].AsFloat(instrument.noise);
    instrument.resonance = node["resonance"].AsFloat(instrument.resonance);
    instrument.attack = node["attack"].AsFloat(instrument.attack);
    instrument.decay = node["decay"].AsFloat(instrument.decay);
    instrument.release = node["release"].AsFloat(instrument.release);
    instrument.vibrato = node["vibrato"].AsVec2(instrument.vibrato);
    instrument.tremolo = node["tremolo"].AsVec2(instrument.tremolo);
    // The synthesiser divides by the first three; a decay of 0 is allowed and holds the level.
    if (instrument.attack <= 0 || instrument.release <= 0 || instrument.resonance <= 0 || instrument.decay < 0)
        node.Fail("needs an attack, a release and a resonance above 0, and no negative decay");
    return instrument;
}

// Returns the time at which its last beat ends.
float ReadVoice(const JsonNode& node, const SoundRecipe::Instruments& instruments, float step, Voice& voice)
{
    node.AllowOnly({"use", "gain", "notes", "rhythm", "repeat", "at", "step", "transpose", "partials", "glide", "noise",
                    "resonance", "attack", "decay", "release", "vibrato", "tremolo"});
    const auto base = instruments.find(node["use"].AsString(""));
    if (node.Has("use") && base == instruments.end())
        node["use"].Fail("is not one of the instruments");
    voice.instrument = ReadInstrument(node, base == instruments.end() ? Instrument{} : base->second);
    voice.gain = node["gain"].AsFloat(1);

    const JsonNode notes = node["notes"];
    const std::vector<Beat> beats = node.Has("rhythm") ? InRhythm(ReadBeats(notes), node["rhythm"]) : ReadBeats(notes);
    // In semitones: 12 doubles each pitch and -12 halves it.
    const float transposition = std::exp2(node["transpose"].AsFloat(0) / 12);
    step = node["step"].AsFloat(step);
    float time = node["at"].AsFloat(0);
    if (step <= 0 || time < 0)
        node.Fail("needs a step above 0 and a start of 0 or later");
    // `time` runs on from round to round, so repeats follow one another. With a repeat of 0 there
    // are no notes and the voice ends where it starts.
    for (int round = node["repeat"].AsInt(1); round > 0; --round) {
        for (const Beat& beat : beats) {
            for (const std::string& tone : beat.tones)
                voice.notes.push_back({time, beat.steps * step, Hertz(tone, notes) * transposition});
            // Outside the loop over tones, so a chord shares one start and a rest still takes its
            // time.
            time += beat.steps * step;
        }
    }
    return time;
}

} // namespace

SoundRecipe::Instruments SoundRecipe::ReadInstruments(const JsonNode& node)
{
    Instruments instruments;
    for (const auto& [name, entry] : node.Members())
        instruments[name] = ReadInstrument(entry, {});
    return instruments;
}

SoundRecipe SoundRecipe::Read(const JsonNode& node, const Instruments& instruments)
{
    node.AllowOnly({"voices", "step", "peak", "loop", "echo"});
    SoundRecipe recipe;
    recipe.peak = Clamp01(node["peak"].AsFloat(recipe.peak));
    recipe.echo = glm::max(node["echo"].AsVec2(Vec2(0)), 0.f);
    recipe.loop = node.Has("loop");
    const float step = node["step"].AsFloat(0.1f);
    for (const JsonNode& entry : node["voices"].Items()) {
        Voice& voice = recipe.voices.emplace_back();
        const float end = ReadVoice(entry, instruments, step, voice);
        // The longest voice decides, with its release and the last echo. Notes that end at 2 s, a
        // release of 0.03 s and echoes 0.25 s apart need 2 + 0.03 + 3 * 0.25 = 2.78 s.
        recipe.seconds = std::max(recipe.seconds, end + voice.instrument.release + EchoCount * recipe.echo.x);
    }
    // A loop is given in steps and overrides that length, since its tail wraps round: 64 steps of
    // 0.1 s make 6.4 s.
    if (recipe.loop)
        recipe.seconds = node["loop"].AsFloat() * step;
    if (recipe.voices.empty() || recipe.seconds < 0.01f || recipe.seconds > longestSound)
        node.Fail(fmt::format("needs a voice and a length of at most {} s", longestSound));
    return recipe;
}

} // namespace Reelmoor

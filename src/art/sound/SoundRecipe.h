#pragma once

#include "engine/storage/Json.h"

#include <map>
#include <vector>

// What the synthesiser plays. assets/sounds/README.md describes how these are written.
namespace Reelmoor {

struct Instrument {
    struct Partial {
        float ratio = 1, level = 1;
        float decayRate = 1; // higher partials of a struck thing die sooner
    };

    std::vector<Partial> partials{{}};
    float noise = 0;     // level of noise, filtered to a band around the pitch
    float resonance = 1; // how narrow that band is
    float attack = 0.004f, release = 0.03f;
    float decay = 0;          // seconds to fall to a third; 0 holds the level
    std::vector<float> glide; // multiples of the pitch, spread over the note
    Vec2 vibrato, tremolo;    // times a second, depth
};

struct Note {
    float start = 0, seconds = 0, hertz = 0;
};

struct Voice {
    Instrument instrument;
    float gain = 1;
    std::vector<Note> notes;
};

struct SoundRecipe {
    using Instruments = std::map<std::string, Instrument, std::less<>>;
    static constexpr int EchoCount = 3;

    // Both throw a ContentError that names the entry.
    static Instruments ReadInstruments(const JsonNode& node);
    static SoundRecipe Read(const JsonNode& node, const Instruments& instruments);

    std::vector<Voice> voices;
    float seconds = 0;
    float peak = 0.35f; // of full scale; low enough for several sounds at once
    bool loop = false;  // what rings past the end comes round to the start
    Vec2 echo;          // seconds, level
};

} // namespace Reelmoor

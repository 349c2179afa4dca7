/*
 * Reads the sound recipes once, at construction, into a map of clips, then hands all but the music
 * to the audio output to prepare. Each clip gets its length and a function that synthesises its
 * samples from the recipe. Find, Get and All only look into that map, while Medley wraps several
 * clips in a new one that renders them in turn.
 */
#include "art/sound/SoundLibrary.h"

#include "art/sound/Synthesiser.h"
#include "engine/audio/AudioOutput.h"
#include "engine/storage/Assets.h"

namespace Reelmoor {

SoundLibrary::SoundLibrary()
{
    const auto instruments = SoundRecipe::ReadInstruments(Assets::ReadJson("sounds/instruments.json"));
    for (const std::string& file : Assets::List("sounds")) {
        // Holds the instruments that the recipes share, already read above, and no sounds.
        if (file == "instruments")
            continue;
        for (const auto& [entry, node] : Assets::ReadJson("sounds/" + file + ".json").Members()) {
            const std::string name = file + '/' + entry;
            const SoundRecipe recipe = SoundRecipe::Read(node, instruments);
            // The recipe is captured by value, because the clip outlives this turn of the loop.
            clips[name] = std::make_shared<AudioClip>(name, recipe.seconds, [recipe] { return Synthesise(recipe); });
        }
    }
    // The tunes are large, and are heard as one medley.
    std::vector<SharedClip> sounds = All();
    std::erase_if(sounds, [](const SharedClip& clip) { return clip->Name().starts_with("music/"); });
    AudioOutput::Current().Prepare(std::move(sounds));
}

SharedClip SoundLibrary::Find(std::string_view name) const
{
    const auto entry = clips.find(name);
    return entry == clips.end() ? nullptr : entry->second;
}

SharedClip SoundLibrary::Get(std::string_view name) const
{
    if (SharedClip clip = Find(name))
        return clip;
    throw ContentError(fmt::format("sounds/{}: is missing", name));
}

std::vector<SharedClip> SoundLibrary::All(std::string_view prefix) const
{
    std::vector<SharedClip> found;
    for (const auto& [name, clip] : clips)
        if (name.starts_with(prefix))
            found.push_back(clip);
    return found;
}

SharedClip Medley(const std::vector<SharedClip>& tunes)
{
    float seconds = 0;
    for (const SharedClip& tune : tunes)
        seconds += tune->Seconds();
    // Capturing the shared pointers by value keeps the tunes alive for as long as the medley may
    // render.
    return std::make_shared<AudioClip>("music", seconds, [tunes] {
        constexpr std::size_t fadeSamples = AudioClip::SampleRate / 50;
        // Room for about the whole at once: grown by doubling, it would pass through twice its size and more.
        std::size_t length = 0;
        // The 1 makes up for the fraction of a sample that the cast cuts off.
        for (const SharedClip& tune : tunes)
            length += std::size_t(tune->Seconds() * AudioClip::SampleRate) + 1;
        AudioClip::Samples samples;
        samples.reserve(length);
        for (const SharedClip& tune : tunes) {
            const AudioClip::Samples part = tune->Render();
            const std::size_t first = samples.size();
            samples.insert(samples.end(), part.begin(), part.end());
            // Works inwards from both ends at once, a fiftieth of a second each. The outermost
            // samples become 0 and sample i keeps i / fadeSamples, so tunes join without a click.
            // In a tune shorter than two fades the ramps overlap and multiply.
            for (std::size_t i = 0; i < std::min(fadeSamples, part.size()); ++i)
                for (std::int16_t* edge : {&samples[first + i], &samples[samples.size() - 1 - i]})
                    *edge = std::int16_t(*edge * int(i) / int(fadeSamples));
        }
        samples.shrink_to_fit();
        return samples;
    });
}

} // namespace Reelmoor

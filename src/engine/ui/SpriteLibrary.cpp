#include "engine/ui/SpriteLibrary.h"

#include "engine/base/Failure.h"
#include "engine/device/Cores.h"
#include "engine/render/Graphics.h"
#include "engine/render/PackedBitmap.h"
#include "engine/storage/Assets.h"
#include "engine/ui/Canvas.h"

#include <fmt/format.h>

#include <sstream>

namespace Reelmoor {
namespace {

// The numbers in an attribute of the root element; 0 for those that are missing.
std::array<float, 4> RootNumbers(std::string_view svg, std::string_view attribute)
{
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    svg = svg.substr(0, svg.find('>'));
    const std::string opening = fmt::format(" {}=\"", attribute);
    std::array<float, 4> numbers{};
    if (const auto start = svg.find(opening); start != std::string_view::npos) {
        std::istringstream values{std::string(svg.substr(start + opening.size()))};
        for (float& number : numbers)
            values >> number;
    }
    return numbers;
}

SpriteArt FromBitmap(const Bitmap& bitmap)
{
    if (bitmap.IsEmpty())
        throw std::runtime_error("the picture is empty");
    const Vec2 size(bitmap.Width(), bitmap.Height());
    return {std::make_shared<const PackedBitmap>(bitmap), size};
}

// `density` is pixels to a canvas unit.
SpriteArt FromSvg(const std::string& asset, float density)
{
    const std::string svg = Assets::ReadText(asset);
    const int width = int(std::lround(RootNumbers(svg, "width")[0] * density));
    SpriteArt art = FromBitmap(Bitmap::FromSvg(svg, width, 0, asset));
    art.size = glm::round(art.size / density);
    const auto [left, top, right, bottom] = RootNumbers(svg, "data-slice");
    art.borders = {left, top, right, bottom};
    return art;
}

// Flags are only ever shown small, and there are many.
SpriteArt FromFlag(const std::string& file)
{
    const Bitmap flag = Bitmap::Load(Assets::Bundled(file));
    return FromBitmap(flag.Resized(flag.Width() / 2, flag.Height() / 2));
}

// A sprite that no provider makes; any thread may make it.
SpriteArt FromFile(const std::string& name, float density)
{
    return name.starts_with("flags/") ? FromFlag(name + ".png") : FromSvg(name + ".svg", density);
}

float Density()
{
    return std::clamp(Canvas::Scale(), 1.f, 2.f);
}

} // namespace

void SpriteLibrary::Register(std::string prefix, Provider provider)
{
    providers[std::move(prefix)] = std::move(provider);
}

const SpriteArt& SpriteLibrary::Find(const Sprite& sprite)
{
    const auto [entry, isNew] = made.try_emplace(sprite.Name());
    SpriteArt& art = entry->second.art;
    try {
        if (!isNew)
            return Used(entry->second);
        auto ahead = pending.extract(sprite.Name());
        // A sprite whose turn has not come is made here, and not waited for.
        const bool isBegun = ahead && (!ahead.mapped().begun || ahead.mapped().begun->test_and_set());
        art = isBegun ? ahead.mapped().art.get() : Make(sprite.Name());
        keptBytes += art.pixels->Bytes();
    } catch (const std::exception& error) {
        Failures::Report(fmt::format("sprite \"{}\": {}", sprite.Name(), error.what()));
    }
    return Used(entry->second);
}

const SpriteArt& SpriteLibrary::FindInTime(const Sprite& sprite)
{
    constexpr std::chrono::milliseconds share(3);
    static const SpriteArt blank;
    if (const auto entry = made.find(sprite.Name()); entry != made.end())
        return Used(entry->second);
    if (!ProviderOf(sprite.Name()) || Graphics::Current().IsCapturing())
        return Find(sprite);
    if (spentThisFrame > share)
        return blank;
    const auto start = std::chrono::steady_clock::now();
    const SpriteArt& art = Find(sprite);
    spentThisFrame += std::chrono::steady_clock::now() - start;
    return art;
}

void SpriteLibrary::Run(Phase phase)
{
    if (phase != Phase::Layout)
        return;
    spentThisFrame = {};
    ++frame;
    // Pictures from files are drawn at the screen's density, up to twice as fine each way.
    const float density = Density();
    if (const auto limit = std::size_t(float(mostBytes) * density * density); keptBytes > limit)
        LetGoOfOld(limit);
}

const SpriteArt& SpriteLibrary::Used(Kept& kept)
{
    kept.lastUsed = frame;
    return kept.art;
}

void SpriteLibrary::LetGoOfOld(std::size_t limit)
{
    // Those of the last few seconds stay even past the limit, so that a screen with more never makes its own again.
    constexpr int recentFrames = 600;
    // Down to a little under the limit, so that the sorting is seldom.
    const std::size_t enough = limit / 8 * 7;
    std::vector<decltype(made)::iterator> old;
    for (auto entry = made.begin(); entry != made.end(); ++entry)
        if (entry->second.art.pixels && entry->second.lastUsed < frame - recentFrames)
            old.push_back(entry);
    std::ranges::sort(old, {}, [](const auto& entry) { return entry->second.lastUsed; });
    for (const auto& entry : old) {
        if (keptBytes <= enough)
            break;
        keptBytes -= entry->second.art.pixels->Bytes();
        made.erase(entry);
    }
}

const SpriteLibrary::Provider* SpriteLibrary::ProviderOf(std::string_view name) const
{
    const std::size_t slash = name.find('/');
    const auto entry = slash == name.npos ? providers.end() : providers.find(name.substr(0, slash));
    return entry == providers.end() ? nullptr : &entry->second;
}

SpriteArt SpriteLibrary::Make(const std::string& name) const
{
    if (const Provider* provider = ProviderOf(name))
        return FromBitmap((*provider)(std::string_view(name).substr(name.find('/') + 1)));
    return FromFile(name, Density());
}

bool SpriteLibrary::IsToMakeAhead(const Sprite& sprite) const
{
    const std::string& name = sprite.Name();
    return sprite && !made.contains(name) && !pending.contains(name) && !ProviderOf(name);
}

void SpriteLibrary::MakeAhead(std::span<const Sprite> sprites)
{
    for (const Sprite& sprite : sprites)
        if (IsToMakeAhead(sprite))
            pending.emplace(sprite.Name(), Ahead{device::RunAside([name = sprite.Name(), density = Density()] {
                                return FromFile(name, density);
                            })});
}

void SpriteLibrary::MakeInTurn(std::span<const Sprite> sprites)
{
    struct Job {
        std::string name;
        std::promise<SpriteArt> art;
        std::shared_ptr<std::atomic_flag> begun = std::make_shared<std::atomic_flag>();
    };
    auto jobs = std::make_shared<std::vector<Job>>();
    for (const Sprite& sprite : sprites)
        if (IsToMakeAhead(sprite)) {
            Job& job = jobs->emplace_back(Job{sprite.Name()});
            pending.emplace(job.name, Ahead{job.art.get_future(), job.begun});
        }
    if (jobs->empty())
        return;

    // A few, so that the pictures in hand at once are few and the main thread keeps its share of the machine.
    const int threads = std::clamp(int(std::thread::hardware_concurrency()) / 4, 1, 4);
    const auto make = [jobs, density = Density()](const std::stop_token& stop) {
        device::LeaveGameCore();
        for (Job& job : *jobs) {
            if (stop.stop_requested())
                return;
            if (job.begun->test_and_set())
                continue;
            try {
                job.art.set_value(FromFile(job.name, density));
            } catch (...) {
                job.art.set_exception(std::current_exception());
            }
        }
    };
    for (int i = 0; i < threads; ++i)
        makers.emplace_back(make);
}

} // namespace Reelmoor

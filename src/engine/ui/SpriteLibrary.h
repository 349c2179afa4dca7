#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Insets.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <span>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Reelmoor {

class Bitmap;
class PackedBitmap;

// A sprite's pixels and measures.
struct SpriteArt {
    std::shared_ptr<const PackedBitmap> pixels; // null for a sprite that could not be made
    Vec2 size;                                  // in canvas units
    Insets borders;                             // for nine-slicing
};

// Turns sprite names into pixels, once each. "icons/coin" is assets/icons/coin.svg, whose root element may give
// borders as data-slice="left top right bottom". "flags/vn" is a bundled flag. Other prefixes have providers.
// Past a limit it lets go of those drawn longest ago, which are made again when next needed: a player who pages
// through every flag, outfit and portrait would otherwise keep them all.
class SpriteLibrary : public System {
public:
    // It gets the name after "prefix/", and throws if it has no such picture.
    using Provider = std::function<Bitmap(std::string_view name)>;

    // Room for every sprite that the loading screen makes ahead, with the HUD's and a few panels' more, on a screen
    // of up to 1920 x 1080; a finer one has more.
    static constexpr std::size_t DefaultMostBytes = 16 << 20;

    static SpriteLibrary& Current() { return Runtime::Get<SpriteLibrary>(); }

    explicit SpriteLibrary(std::size_t mostBytes = DefaultMostBytes) : mostBytes(mostBytes) {}

    void Register(std::string prefix, Provider provider);
    // A sprite that cannot be made is reported as a failure, once, and draws nothing. What it gives is good until
    // the next frame's layout.
    const SpriteArt& Find(const Sprite& sprite);
    // For painting. Providers are slow, so once a frame has spent its share on them the rest of their sprites are
    // blank until a later one: a page of icons fills in as its panel opens. A capture waits for them all.
    const SpriteArt& FindInTime(const Sprite& sprite);
    // Starts making those that come from files, each on a thread of its own, for a frame that needs them all at once:
    // it then waits no longer than the slowest takes. A provider's sprites are left for Find.
    void MakeAhead(std::span<const Sprite> sprites);
    // Starts making those that come from files on a few threads, in turn, for frames that need them later: there are
    // never more in the making than threads. One that Find needs before its turn is made there and then.
    void MakeInTurn(std::span<const Sprite> sprites);

    void Run(Phase phase) override;
    PhaseSet Phases() const override { return {Phase::Layout}; }
    // Of the pixels kept.
    std::size_t Bytes() const { return keptBytes; }

private:
    struct Kept {
        SpriteArt art;
        int lastUsed = 0; // a frame
    };
    // A sprite in the making, or waiting its turn.
    struct Ahead {
        std::future<SpriteArt> art;
        std::shared_ptr<std::atomic_flag> begun; // set by whoever makes it; null when it was begun at once
    };

    const Provider* ProviderOf(std::string_view name) const;
    bool IsToMakeAhead(const Sprite& sprite) const;
    SpriteArt Make(const std::string& name) const;
    const SpriteArt& Used(Kept& kept);
    void LetGoOfOld(std::size_t limit);

    std::size_t mostBytes, keptBytes = 0;
    int frame = 0;
    std::map<std::string, Provider, std::less<>> providers;
    std::unordered_map<std::string, Kept> made;
    std::unordered_map<std::string, Ahead> pending; // taken by Find
    std::chrono::steady_clock::duration spentThisFrame{};
    std::vector<std::jthread> makers; // last, so that they stop before anything they fill goes
};

} // namespace Reelmoor

/*
 * Lays out one list of posters in three shapes: wide, tall and strip. Each builder picks its
 * poster by number and pastes the background through Paste, then places picture, words and the
 * "Ad" tag to suit its shape.
 */
#include "scenes/cards/Posters.h"

#include "art/theme/Nodes.h"

namespace Reelmoor {

using namespace theme;

namespace {

struct Poster {
    const char *picture, *background, *headline, *slogan;
};

constexpr std::array posters{
    Poster{"icons/loading/boat", "icons/frames/slot_blue", "Set Sail!",
           "Four islands and forty kinds of fish are waiting for you."},
    Poster{"icons/chest", "icons/frames/slot_purple", "Treasure Ahoy!",
           "Chests turn up where you least expect them. Keep your eyes peeled."},
    Poster{"icons/loading/leaper", "icons/frames/slot_green", "Fresh Fish Wanted",
           "Every island's buyer pays in gold. The rarer, the better."},
    Poster{"icons/crate_gold", "icons/frames/slot_orange", "What's Inside?",
           "Rare rods, boats and outfits come by the crate."},
};

const Poster& Paste(const Node& area, int number)
{
    // Numbers past the end start over: with four posters, number 5 gives posters[1], the treasure
    // chest. The unsigned cast keeps the index in range for a negative number too.
    const Poster& poster = posters[std::size_t(number) % posters.size()];
    area.Panel(poster.background);
    return poster;
}

void AddPicture(const Node& area, const Poster& poster, float raysSize)
{
    area.Rays(raysSize, colors::White.WithAlpha(0.8f));
    area.Icon(poster.picture).Fill(24).Bob({0, 6});
}

} // namespace

void BuildWidePoster(const Node& area, int number)
{
    const Poster& poster = Paste(area, number);
    AddPicture(area.Group().Left(460, 40, 40), poster, 520);
    // The inset of 540 keeps the words clear of the picture, which is 460 wide and starts 40 in.
    const LayoutNode words = area.Stack(20).Fill({540, 40, 50, 40});
    words.Label(poster.headline, text::Huge).Tint(Gold);
    words.Label(poster.slogan, text::Heading).Wrap();
    area.Tag("Ad", Navy).At(anchors::TopLeft, {22, -22}).Width(96);
}

void BuildTallPoster(const Node& area, int number)
{
    const Poster& poster = Paste(area, number);
    AddPicture(area.Group().Top(340, 24), poster, 400);
    area.Label(poster.headline, text::Title).Tint(Gold).Bottom(84, 170, 30);
    area.Label(poster.slogan, text::Value).Wrap().Bottom(130, 36, 40);
    area.Tag("Ad", Navy).At(anchors::TopLeft, {22, -22}).Width(96);
}

// Too low for the rays and the slogan, so it has just the picture and the headline.
void BuildStripPoster(const Node& area, int number)
{
    const Poster& poster = Paste(area, number);
    area.Icon(poster.picture).Left(120, 24, 14);
    // The 132 left free holds the tag, which takes 96 and stands 24 from the edge, 120 in all.
    area.Label(poster.headline, text::Title).Tint(Gold).Fill({156, 14, 132, 20});
    area.Tag("Ad", Navy).At(anchors::Right, {-24, 0}).Width(96);
}

} // namespace Reelmoor

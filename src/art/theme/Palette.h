#pragma once

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace Reelmoor::theme {

// Green confirms and buys, Blue is neutral, Yellow is for ads and what is selected, Red closes,
// Grey is unavailable, Navy and Cream are quiet. Bars come in the first six.
enum Tone { Green, Blue, Yellow, Orange, Red, Purple, Grey, Navy, Cream };

Sprite ButtonSprite(Tone tone);
Sprite DiscSprite(Tone tone);
Sprite FillSprite(Tone tone);

inline constexpr Color Ink = Color::Rgb(0x1C2B52);                                 // every outline
inline constexpr Color Brown = Color::Rgb(0x6B4320), Muted = Color::Rgb(0x9A7646); // plain text on cream
inline constexpr Color Gold = Color::Rgb(0xFFDF4A), Good = Color::Rgb(0x9BEA4C),
                       Bad = Color::Rgb(0xFF6B62); // outlined text

// The least a finger can be expected to hit.
inline constexpr float TouchSize = 120;

struct Lettering {
    float size;
    Color color;
    bool outlined;
};

namespace text {
// White with an outline: legible on anything.
inline constexpr Lettering Huge{96, colors::White, true}, Title{62, colors::White, true},
    Heading{48, colors::White, true};
inline constexpr Lettering Value{40, colors::White, true}, Caption{32, colors::White, true};
// Plain: for the cream of windows, cards and bubbles.
inline constexpr Lettering Strong{48, Brown, false}, Body{38, Brown, false}, Small{31, Muted, false};
} // namespace text

// Nine-sliced backgrounds.
namespace frames {
inline constexpr const char* Inset = "icons/frames/inset";    // a well sunk into a window, behind a list
inline constexpr const char* Card = "icons/frames/card";      // a raised row or tile
inline constexpr const char* Plate = "icons/frames/plate";    // dark glass, over the world
inline constexpr const char* Bubble = "icons/frames/bubble";  // outlined cream, over the world
inline constexpr const char* Slot = "icons/frames/slot_grey"; // the rarity frames are its other colours
inline constexpr const char* Round = "icons/frames/round";    // these three are white, to be tinted
inline constexpr const char* Pill = "icons/frames/pill";
inline constexpr const char* Outline = "icons/frames/outline";
} // namespace frames

} // namespace Reelmoor::theme

/*
 * Palette of named colors, fixed at compile time and shared by the whole program. Nearly all come
 * from a hex value in the order red, green, blue, some with a second argument for opacity. Several
 * names hold the same value, yet each stands alone: changing one leaves its twin as it was.
 */
#pragma once

#include "engine/math/Color.h"

namespace Reelmoor::ColorUtils {

inline constexpr Color Yellow = Color::Rgb(0xFFEB04);
inline constexpr Color Orange = Color::Rgb(0xFFC000);
inline constexpr Color Red = Color::Rgb(0xFF0000);
// Shares its white with Shown and differs only in opacity, so a blend between the two does not
// shift the tint.
inline constexpr Color Faded = Color::Rgb(0xFFFFFF, 0);
inline constexpr Color Shown = Color::Rgb(0xFFFFFF);
inline constexpr Color Shown2 = Color::Rgb(0xFFFFFF, 0.5f);
inline constexpr Color UIBg = Color::Rgb(0x000000, 0.8f);
// Given directly as components from 0 to 1, not through Rgb; 0.5 lies near 0x80 of a hex byte.
inline constexpr Color DisableButton{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color ClickedButton{0.7f, 0.7f, 0.7f, 1};
inline constexpr Color TextOrange = Color::Rgb(0xFFAE00);
inline constexpr Color TextLightBlue = Color::Rgb(0x66ADFF);
inline constexpr Color TextGreen = Color::Rgb(0x6DB228);
inline constexpr Color TextBlue = Color::Rgb(0x41C7FF);
inline constexpr Color TextUpgrade = Color::Rgb(0xBF7200);
inline constexpr Color TextReset = Color::Rgb(0x469629);
inline constexpr Color ColorGreenLevelUp = Color::Rgb(0x83DD25);
inline constexpr Color ColorPurpleVip = Color::Rgb(0xCB5CFE);
inline constexpr Color ColorOrange = Color::Rgb(0xFDA919);
// The float suffix matters: 78 / 255 in integers would be 0, while this is about 0.306. Both ends
// share it, so only the tint changes between them.
inline constexpr Color ColorRainStart = Color::Rgb(0x2DC1B3, 78 / 255.f);
inline constexpr Color ColorRainEnd = Color::Rgb(0x25ADDD, 78 / 255.f);
inline constexpr Color TextPink = Color::Rgb(0xB41E7F);
inline constexpr Color NormalLeague = Color::Rgb(0x20A138);
inline constexpr Color BronzeLeague = Color::Rgb(0x207EBF);
inline constexpr Color SilverLeague = Color::Rgb(0x994BC2);
inline constexpr Color GoldLeague = Color::Rgb(0xDF8240);
inline constexpr Color CloudLock = Color::Rgb(0xE4F1F8);
inline constexpr Color CloudHalloween = Color::Rgb(0xF7EBFF);
inline constexpr Color CloudMorning = Color::Rgb(0x52D2D3);
inline constexpr Color CloudNight = Color::Rgb(0x5171BA);
// Same value as CloudLock, but a constant of its own.
inline constexpr Color CloudButFloor = Color::Rgb(0xE4F1F8);
inline constexpr Color BannerBottomWin = Color::Rgb(0x9D1124);
inline constexpr Color BannerTopWin = Color::Rgb(0xD91C40);
inline constexpr Color BarSpinWin = Color::Rgb(0xF7DA8B);
inline constexpr Color XGoldWin = Color::Rgb(0xCBB067);
// Bottom and top are equal here, unlike the win pair, so a blend between them is one flat grey.
inline constexpr Color BannerBottomLose = Color::Rgb(0x3C3C3C);
inline constexpr Color BannerTopLose = Color::Rgb(0x3C3C3C);
inline constexpr Color BarSpinLose = Color::Rgb(0x909090);
inline constexpr Color XGoldLose = Color::Rgb(0x757575);
inline constexpr Color DailyClose = Color::Rgb(0x757575);
inline constexpr Color Daily = Color::Rgb(0x4364B1);
inline constexpr Color Slot = Color::Rgb(0x6C5D40);
inline constexpr Color YellowLucky = Color::Rgb(0xFFCC00);
inline constexpr Color OrangeLucky = Color::Rgb(0xFF8C02);
inline constexpr Color RedLucky = Color::Rgb(0xFF0000);
inline constexpr Color WinXGoldItem = Color::Rgb(0xFBF4A6);
inline constexpr Color LoseXGoldItem = Color::Rgb(0xA3A3A0);
inline constexpr Color BgLoseXGoldItem = Color::Rgb(0x565C6B);

} // namespace Reelmoor::ColorUtils

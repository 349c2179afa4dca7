/*
 * Checks how marked-up text becomes characters and how these are laid out in a rectangle. Parsing
 * removes the tags it knows and gives each character its colour; layout then wraps, shrinks or
 * moves the characters using the font's measures. Expected widths are tied to the font in use.
 */
#include "engine/ui/Markup.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/paint/Font.h"

#include <gtest/gtest.h>

namespace Reelmoor {
namespace {

TEST(TextTest, KnownTagsGoAndEverythingElseStays)
{
    // Stray closing tags vanish, while unknown or malformed ones stay as text. Each byte of a cut,
    // overlong or surrogate UTF-8 sequence becomes its own replacement character, so the five
    // bytes of the last case give five.
    const std::pair<const char*, const char*> cases[] = {
        {"Luck <pos=100%><color=#00FF00>+2</color>", "Luck +2"},
        {"<color=white>Cá ngừ</color></color> 🐟", "Cá ngừ 🐟"},
        {"a < b <color=red>c", "a < b c"},
        {"<b>x</b> <color=nope> <pos=%> <color=#12", "<b>x</b> <color=nope> <pos=%> <color=#12"},
        {"cut \xE1\xBB", "cut \uFFFD\uFFFD"},
        {"\xC0\xAF\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [text, plain] : cases)
        EXPECT_EQ(StripMarkup(text), plain);
    // With true as the second argument even a known tag stays.
    EXPECT_EQ(StripMarkup("<color=red>Ann", true), "<color=red>Ann");
}

TEST(TextTest, ColoursNest)
{
    const auto text = ParseMarkup("<color=red>a<color=#00FF00>b</color>c</color>d");
    EXPECT_EQ(text[1].color, colors::Green);
    // Closing the inner colour returns to the outer one, not to none.
    EXPECT_EQ(text[2].color, colors::Red);
    EXPECT_EQ(text[3].color, std::nullopt);
}

TEST(TextTest, APositionOfAHundredPercentEndsAtTheRightEdge)
{
    const auto layout = LayOutText("Luck <pos=100%>+25", {}, {{0, 0}, {400, 60}});
    EXPECT_EQ(layout.characters.front().origin.x, 0);
    // The origin is a character's left side, so its advance is added to get the right edge, 400.
    EXPECT_NEAR(layout.characters.back().origin.x + Font::Get().Advance('5') * layout.fontSize, 400, 0.1);
}

TEST(TextTest, TextWrapsAtSpacesAndShrinksOnlyWhenItMust)
{
    const char* text = "Sell your fish to get more space";
    const auto wrapped = LayOutText(text, {.wrap = true}, {{0, 0}, {400, 200}});
    EXPECT_EQ(wrapped.lines, 2);
    // Two lines fit at the full size of 40, so nothing shrinks.
    EXPECT_EQ(wrapped.fontSize, 40);

    const auto shrunk = LayOutText(text, {}, {{0, 0}, {400, 200}});
    EXPECT_EQ(shrunk.lines, 1);
    // The bounds show that the line shrank to nearly the full width and no further.
    EXPECT_GT(shrunk.size.x, 370);
    EXPECT_LT(shrunk.size.x, 401);

    EXPECT_EQ(LayOutText("Swordfish", {.wrap = true}, {{0, 0}, {150, 200}}).lines, 1) << "shrinks before it splits";
    // All 32 characters, spaces included, are still laid out in an empty rectangle.
    EXPECT_EQ(LayOutText(text, {.wrap = true}, {}).characters.size(), 32u) << "no room at all";
}

TEST(TextTest, AMissingGlyphIsReplaced)
{
    // Comparing addresses shows that the very same shape is returned, not one that looks alike.
    EXPECT_EQ(&Font::Get().Shape(U'魚'), &Font::Get().Shape('?'));
    EXPECT_NE(&Font::Get().Shape(U'ừ'), &Font::Get().Shape('?'));
    EXPECT_NE(&Font::Get().Shape(U'→'), &Font::Get().Shape('?'));
}

} // namespace

} // namespace Reelmoor

/*
 * Turns text with colour and position tags into a list of characters that each carry their own
 * styling. ParseMarkup cuts the text at its tags, and a Reader keeps the state between the pieces:
 * a stack of open colours and a position that waits for the next character. StripMarkup runs the
 * same parse, so it drops just the tags that ParseMarkup understands.
 */
#include "engine/ui/Markup.h"

#include "engine/base/Utf8.h"

#include <fmt/format.h>

#include <charconv>
#include <map>

namespace Reelmoor {
namespace {

std::optional<Color> ParseColor(std::string_view text)
{
    static const std::map<std::string_view, Color> named{{"white", colors::White}, {"black", colors::Black},
                                                         {"red", colors::Red},     {"green", colors::Green},
                                                         {"cyan", colors::Cyan},   {"yellow", colors::Yellow}};
    const auto match = named.find(text);
    return match == named.end() ? Color::Parse(text) : match->second;
}

struct Reader {
    std::vector<MarkedCharacter> characters;
    std::vector<Color> openColors;
    std::optional<float> position;

    void AddText(std::string_view text)
    {
        // The innermost open colour wins, and closing it brings back the one around it.
        const auto color = openColors.empty() ? std::nullopt : std::optional(openColors.back());
        // The first character uses up the waiting position: after pos=50%, the text AB gives A 0.5
        // and B none. Empty text leaves it waiting.
        for (const char32_t code : DecodeUtf8(text))
            characters.push_back({code, color, std::exchange(position, std::nullopt)});
    }

    bool ApplyTag(std::string_view tag)
    {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag == "/color") {
            // A closing tag with nothing open changes no colour but still vanishes from the text.
            if (!openColors.empty())
                openColors.pop_back();
            return true;
        }
        if (const auto color = tag.starts_with("color=") ? ParseColor(value) : std::nullopt) {
            openColors.push_back(*color);
            return true;
        }
        int percent = 0;
        // The % test must come before value.back(), which needs a non-empty value. The number ends
        // where the sign begins.
        if (!tag.starts_with("pos=") || !value.ends_with('%') ||
            std::from_chars(value.data(), &value.back(), percent).ec != std::errc())
            return false;
        position = float(percent) / 100;
        return true;
    }
};

} // namespace

std::vector<MarkedCharacter> ParseMarkup(std::string_view text, bool literal)
{
    Reader reader;
    while (!literal) {
        // Without an opening bracket the second search starts at npos and fails too, so one test
        // covers both.
        const auto open = text.find('<'), close = text.find('>', open);
        if (close == std::string_view::npos)
            break;
        reader.AddText(text.substr(0, open));
        const bool understood = reader.ApplyTag(text.substr(open + 1, close - open - 1));
        // Passing over the bracket alone lets a tag that starts before the same closing bracket
        // still be found.
        if (!understood)
            reader.AddText("<");
        text.remove_prefix((understood ? close : open) + 1);
    }
    reader.AddText(text);
    return std::move(reader.characters);
}

std::string StripMarkup(std::string_view text, bool literal)
{
    std::u32string plain;
    for (const MarkedCharacter& character : ParseMarkup(text, literal))
        plain += character.code;
    return EncodeUtf8(plain);
}

std::string Colored(Color color, std::string_view words)
{
    return fmt::format("<color=#{}>{}</color>", color.ToHex(), words);
}

} // namespace Reelmoor

/*
 * Splits a script line into arguments. The constructor cuts the comment and trims the blanks, and
 * each reader then removes its piece from the same remaining text, so the order of calls decides
 * what each one gets. That text stays trimmed between calls, which is why a word is never empty
 * once the check for emptiness has passed.
 */
#include "playtest/Script.h"

#include <fmt/format.h>

#include <utility>

namespace Reelmoor::playtest {
namespace {

constexpr std::string_view Blanks = " \t\r";

std::string Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(Blanks);
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(Blanks) + 1 - first));
}

std::string_view WithoutComment(std::string_view text)
{
    // A '#' between quotes is kept: from `expect text "#1" # note` only the last part goes. If a
    // quote is never closed, a later '#' stays too.
    bool isQuoted = false;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] == '"')
            isQuoted = !isQuoted;
        else if (text[index] == '#' && !isQuoted)
            return text.substr(0, index);
    }
    return text;
}

double ToNumber(std::string_view word)
{
    const auto number = ParseNumber<double>(word.starts_with('+') ? word.substr(1) : word);
    if (!number)
        throw ScriptError(fmt::format("\"{}\" is not a number", word));
    return *number;
}

} // namespace

Line::Line(std::string_view text) : rest(Trimmed(WithoutComment(text))) {}

std::string Line::Word()
{
    if (rest.empty())
        throw ScriptError("an argument is missing");
    std::string word = rest.substr(0, rest.find_first_of(Blanks));
    rest = Trimmed(rest.substr(word.size()));
    return word;
}

std::string Line::Text()
{
    if (rest.empty())
        throw ScriptError("an argument is missing");
    const std::string text = std::exchange(rest, {});
    // The length check keeps a lone quote character from counting as both the opening and the
    // closing one.
    const bool isQuoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return isQuoted ? text.substr(1, text.size() - 2) : text;
}

double Line::Number()
{
    return ToNumber(Word());
}

double Line::LastNumber()
{
    // Several numbers come off in reverse: "Old Pier 12 -3" gives -3, then 12, and leaves "Old
    // Pier" for Text. With one word left there is no gap, and Number takes it.
    const std::size_t gap = rest.find_last_of(Blanks);
    if (gap == rest.npos)
        return Number();
    const double number = ToNumber(rest.substr(gap + 1));
    rest = Trimmed(rest.substr(0, gap));
    return number;
}

double Line::Seconds()
{
    const double seconds = Number();
    if (seconds < 0)
        throw ScriptError("a duration cannot be negative");
    return seconds;
}

int Line::Count()
{
    const std::string word = Word();
    // Text that does not parse becomes 0 and so fails the same check as a real 0.
    const int count = ParseNumber<int>(word).value_or(0);
    if (count < 1)
        throw ScriptError(fmt::format("\"{}\" is not a whole number from 1", word));
    return count;
}

bool Line::Choice(std::string_view yes, std::string_view no)
{
    const std::string word = Word();
    if (word != yes && word != no)
        throw ScriptError(fmt::format("expected {} or {}, not \"{}\"", yes, no, word));
    return word == yes;
}

void Line::ExpectEnd() const
{
    if (!rest.empty())
        throw ScriptError(fmt::format("\"{}\" is one argument too many", rest));
}

} // namespace Reelmoor::playtest

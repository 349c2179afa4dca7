#pragma once

#include "engine/base/ParseNumber.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Reelmoor::playtest {

// A line that is malformed or did not hold.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A line of a script without its comment, taken apart as a command asks for its pieces. Each piece is
// consumed, and one that is missing or malformed throws a ScriptError.
class Line {
public:
    explicit Line(std::string_view text);

    bool IsEmpty() const { return rest.empty(); }
    std::string Word();
    // All that is left, spaces included. Double quotes around it are dropped; they let it hold a '#'.
    std::string Text();
    double Number();
    // From the other end, for the numbers that follow a name with spaces in it.
    double LastNumber();
    double Seconds();
    // A whole number from 1.
    int Count();
    // True for the word `yes` and false for `no`.
    bool Choice(std::string_view yes, std::string_view no);
    void ExpectEnd() const;

private:
    std::string rest;
};

} // namespace Reelmoor::playtest

#pragma once

#include <string>
#include <utility>

namespace Reelmoor {

// A picture, by name: "icons/coin", "fish/Carp", "flags/vn". Its pixels are made when it is first drawn,
// so tables and rules can pass sprites around without a screen.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::string name) : name(std::move(name)) {}
    Sprite(const char* name) : name(name) {}

    const std::string& Name() const { return name; }
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Sprite&) const = default;

private:
    std::string name;
};

} // namespace Reelmoor

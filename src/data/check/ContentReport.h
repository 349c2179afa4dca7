#pragma once

#include "engine/storage/Json.h"

#include <string>
#include <vector>

namespace Reelmoor {

// Everything found wrong with the content, one line a problem: "tables/fish.json: rows[3]: never bites".
class ContentReport {
public:
    // `where` is the file and the entry, as JsonNode::Where gives them.
    void Add(std::string_view where, std::string_view problem)
    {
        problems.push_back(fmt::format("{}: {}", where, problem));
    }

    // Runs `check`. A ContentError that it throws becomes a problem, so that one fault does not hide the next.
    template <class Function>
    void Guard(Function&& check)
    {
        try {
            check();
        } catch (const ContentError& error) {
            problems.emplace_back(error.what());
        }
    }

    bool IsClean() const { return problems.empty(); }
    const std::vector<std::string>& Problems() const { return problems; }

private:
    std::vector<std::string> problems;
};

} // namespace Reelmoor

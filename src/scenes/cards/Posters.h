#pragma once

namespace Reelmoor {

namespace theme {
class Node;
}

// What the local ads advertise: the islands' own attractions, taken in turn by `number`. Each fills `area`.
void BuildWidePoster(const theme::Node& area, int number);
void BuildTallPoster(const theme::Node& area, int number);
void BuildStripPoster(const theme::Node& area, int number);

} // namespace Reelmoor

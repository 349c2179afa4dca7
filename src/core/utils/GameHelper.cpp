/*
 * Joins two lists into random pairs, leaving the caller's own lists shuffled.
 */
#include "core/utils/GameHelper.h"

namespace Reelmoor::GameHelper {

std::vector<std::string> MixTwoListString(std::vector<std::string>& prefix, std::vector<std::string>& suffixes)
{
    // Checked before shuffling, so a throw leaves both lists untouched. Surplus suffixes are
    // allowed and stay unused.
    if (suffixes.size() < prefix.size())
        throw std::invalid_argument("there are fewer suffixes than prefixes");
    MixStringList(prefix);
    MixStringList(suffixes);
    std::vector<std::string> mixed;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        mixed.push_back(prefix[i] + ' ' + suffixes[i]);
    return mixed;
}

} // namespace Reelmoor::GameHelper

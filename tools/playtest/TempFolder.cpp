/*
 * Wraps mkdtemp, which writes the finished name into the string it is given; cleanup ignores
 * errors because a destructor must not throw.
 */
#include "playtest/TempFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace Reelmoor {

TempFolder::TempFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "reelmoor-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    path = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace Reelmoor

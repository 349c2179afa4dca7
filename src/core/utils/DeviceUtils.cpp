/*
 * Tells tablets from phones by the screen's shape and its diagonal in inches.
 */
#include "core/utils/DeviceUtils.h"

#include "engine/device/Screen.h"

#include <algorithm>
#include <limits>

namespace Reelmoor::DeviceUtils {

float DeviceDiagonalSizeInInches()
{
    return Screen::Dpi() > 0 ? glm::length(Screen::Size()) / Screen::Dpi() : std::numeric_limits<float>::infinity();
}

DeviceType GetDeviceType()
{
    constexpr float phoneRatio = 1.6f, largestPhoneInches = 6.5f;
    const Vec2 size = Screen::Size();
    const bool isSquarish = std::max(size.x, size.y) / std::min(size.x, size.y) < phoneRatio;
    // An unknown density makes the diagonal infinite, so shape alone decides: 4:3 (1.33) is a
    // tablet, 16:9 (1.78) a phone.
    return isSquarish && DeviceDiagonalSizeInInches() > largestPhoneInches ? DeviceType::Tablet : DeviceType::Phone;
}

} // namespace Reelmoor::DeviceUtils

#pragma once

namespace Reelmoor {

enum class DeviceType { Phone, Tablet };

namespace DeviceUtils {

// Infinite when the screen does not tell its density.
float DeviceDiagonalSizeInInches();
// A tablet is both squarer and larger than a phone.
DeviceType GetDeviceType();

} // namespace DeviceUtils

} // namespace Reelmoor

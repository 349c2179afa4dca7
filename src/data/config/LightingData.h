#pragma once

#include "engine/math/Color.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

namespace Reelmoor {

// Flat lights every side with the sky colour.
BOOST_DEFINE_ENUM_CLASS(AmbientMode, Gradient, Flat)

// The sky is drawn as a gradient, so its "material" is two colours.
struct Skybox {
    Color zenith, horizon;
};
BOOST_DESCRIBE_STRUCT(Skybox, (), (zenith, horizon))

struct LightingInformation {
    Skybox skybox;
    Reelmoor::AmbientMode AmbientMode{};
    Color SkyColor, EquatorColor, GroundColor; // ambient light from above, the side and below
};
BOOST_DESCRIBE_STRUCT(LightingInformation, (), (skybox, AmbientMode, SkyColor, EquatorColor, GroundColor))

struct LightingData {
    Reelmoor::LightingInformation LightingInformation;

    // Applies the set to the renderer.
    void SetLightingData() const;
};
BOOST_DESCRIBE_STRUCT(LightingData, (), (LightingInformation))

} // namespace Reelmoor

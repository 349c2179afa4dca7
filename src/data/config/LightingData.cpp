/*
 * Copies one stored lighting set into the current renderer's lighting, overwriting its sky colours
 * and fill lights.
 */
#include "data/config/LightingData.h"

#include "engine/render/Graphics.h"

namespace Reelmoor {

void LightingData::SetLightingData() const
{
    const auto& set = LightingInformation;
    const bool isFlat = set.AmbientMode == AmbientMode::Flat;
    Lighting& lighting = Graphics::Current().lighting;
    lighting.zenith = set.skybox.zenith;
    // Halfway between the two sky colours: channels of 0.2 and 0.6 give 0.4.
    lighting.sky = (set.skybox.zenith + set.skybox.horizon) * 0.5f;
    lighting.horizon = set.skybox.horizon;
    lighting.skyFill = set.SkyColor;
    lighting.equatorFill = isFlat ? set.SkyColor : set.EquatorColor;
    lighting.groundFill = isFlat ? set.SkyColor : set.GroundColor;
}

} // namespace Reelmoor

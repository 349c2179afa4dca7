/*
 * Looks up the scale of a pet's model in a map built from the pet rows at the first request.
 */
#include "data/tables/PetScaleData.h"

#include "engine/base/Log.h"

namespace Reelmoor {

Vec3 PetScaleData::GetScale(PetType petType) const
{
    if (!scaleDictionary)
        InitializeDictionary();
    const auto found = scaleDictionary->find(petType);
    return found == scaleDictionary->end() ? Vec3(1) : found->second;
}

void PetScaleData::InitializeDictionary() const
{
    // Created before the check, so without a table GetScale finds an empty map and does not warn
    // again.
    auto& scales = scaleDictionary.emplace();
    if (!rawPetDataData) {
        Log::Warning("rawPetDataData or rawPetDatas is null. Cannot initialize scaleDictionary.");
        return;
    }
    for (const RawPetData& pet : rawPetDataData->rawPetDatas)
        scales[pet.PetType] = {pet.x, pet.y, pet.z};
}

} // namespace Reelmoor

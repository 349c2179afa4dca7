#pragma once

#include "art/characters/Look.h"

namespace Reelmoor {

class Bitmap;

// Square pictures on a clear background.
Bitmap DrawFigure(const Look& look, int size);
Bitmap DrawPortrait(const Look& look, int size);
Bitmap DrawAccessory(AccessoryType type, int id, int size);

// Offers them as "outfit/<CharacterType>", "portrait/<boy, girl or a costume>" and "accessory/<AccessoryType>/<id>".
void RegisterPersonSprites();

} // namespace Reelmoor

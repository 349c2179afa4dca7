#pragma once

#include "art/characters/Look.h"

namespace Reelmoor {

class Bitmap;
class Sprite;

// Square pictures on a clear background.
Bitmap DrawFigure(const Look& look, int size);
Bitmap DrawPortrait(const Look& look, int size);
Bitmap DrawAccessory(AccessoryType type, int id, int size, BodyType body = BodyType::Boy);
// The accessory's icon as worn by that body: the catalogue's own for the boy.
Sprite AccessoryIcon(AccessoryType type, int id, BodyType body);

// Offers them as "outfit/<CharacterType>", "portrait/<boy, girl or a costume>" and
// "accessory/<AccessoryType>/<id>", with "/Girl" after it for the girl's.
void RegisterPersonSprites();

} // namespace Reelmoor

#pragma once

class CSprite;

// The mannequin the player dresses on the main menu's shop floor: a sprite of the current playfield, chosen by its
// scripting name, so that a playfield replaced under it leaves nothing dangling.
void SelectDressUpSubject(const char* spriteName);
void ClearDressUpSubject();
// The chosen sprite on the current playfield, or null when none is chosen or the playfield has no such sprite.
CSprite* GetDressUpSubject();

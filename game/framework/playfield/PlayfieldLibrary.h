#pragma once

#include "object/libraries/ObjectArrayTemplate.h"
#include "game/framework/playfield/Playfield.h"

// "Playfield": every "Playfield.txt" file under "Resources", listed on first use and kept for the life of the
// process.
CObjectArrayTemplate<CPlayfield>* GetPlayfieldLibrary();

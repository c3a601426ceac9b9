#pragma once

#include "game/framework/playfield/Playfield.h"
#include "object/ObjectArrayTemplate.h"

// "Playfield": every "Playfield.txt" file under "Resources", listed on first use and kept for the life of the
// process.
CObjectArrayTemplate<CPlayfield>* GetPlayfieldLibrary();

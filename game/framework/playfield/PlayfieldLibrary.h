#pragma once

#include "object/libraries/ObjectArrayTemplate.h"
#include "game/framework/playfield/Playfield.h"

// "Playfield": the "Playfield.txt" files of the folder that holds them: under "Resources", as every library's, or,
// when "Resources" holds none, those lying in the data root itself; listed on first use and kept for the life of the
// process. New playfields are offered only in a named folder: the data root would scatter them beside the content's
// own folders.
class CPlayfieldLibrary final : public CObjectArrayTemplate<CPlayfield> {
public:
    CPlayfieldLibrary() : CObjectArrayTemplate<CPlayfield>("Playfield", "Resources") {}

    const char* GetFallbackFolder() const override { return ""; }
    CNewFileOptions* CreateNewItemOptions() override;
};

CPlayfieldLibrary* GetPlayfieldLibrary();

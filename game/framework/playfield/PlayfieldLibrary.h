#pragma once

#include "object/libraries/ObjectArrayTemplate.h"
#include "game/framework/playfield/Playfield.h"

// "Playfield": the "Playfield.txt" files under the folder that holds them, "Resources" as every library's, or the
// whole data root when "Resources" holds none; listed on first use and kept for the life of the process. New
// playfields are offered only in a named folder: the data root would scatter them beside the content's own folders.
class CPlayfieldLibrary final : public CObjectArrayTemplate<CPlayfield> {
public:
    CPlayfieldLibrary() : CObjectArrayTemplate<CPlayfield>("Playfield", "Resources") {}

    const char* GetFallbackFolder() const override { return ""; }
    CNewFileOptions* CreateNewItemOptions() override;
};

CPlayfieldLibrary* GetPlayfieldLibrary();

#pragma once

#include "game/framework/plugins/SpritePlugIn.h"

// Draws the transformed images queued on the current playfield so far in this frame, and empties the queue, as part
// of its sprite's drawing: they land over what was drawn before and under the rest of this sprite.
class CSpritePlugInDrawDefferedImagesOnTop : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CSpritePlugInDrawDefferedImagesOnTop)

public:
    CSpritePlugInDrawDefferedImagesOnTop() { ConstructMembers(); }
    ~CSpritePlugInDrawDefferedImagesOnTop() override { DestroyMembers(); }

    void OnDrawEnd(const CPlugInDrawInfo& info) override;
};

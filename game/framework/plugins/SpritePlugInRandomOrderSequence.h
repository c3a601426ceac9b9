#pragma once

#include "game/framework/plugins/SpritePlugInSequence.h"

// A sequence that shuffles its steps (with the logic generator) every time it starts.
class CSpritePlugInRandomOrderSequence : public CSpritePlugInSequence {
    TATTERLY_DECLARE_CLASS(CSpritePlugInRandomOrderSequence)

public:
    CSpritePlugInRandomOrderSequence() { ConstructMembers(); }
    ~CSpritePlugInRandomOrderSequence() override { DestroyMembers(); }

    void Start(const CPlugInStartContext& context) override;
};

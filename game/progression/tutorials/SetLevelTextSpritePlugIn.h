#pragma once

#include "core/localisation/LocalizedString.h"
#include "game/framework/plugins/SpritePlugIn.h"

// A script step that only carries a text for the level; it does nothing, and level files that hold it read and
// write it unchanged.
class CSetLevelTextSpritePlugIn : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CSetLevelTextSpritePlugIn)

public:
    CSetLevelTextSpritePlugIn();
    ~CSetLevelTextSpritePlugIn() override;

    CLocalizedString m_LevelText;
};

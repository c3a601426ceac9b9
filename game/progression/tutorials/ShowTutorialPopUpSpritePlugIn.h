#pragma once

#include "game/framework/plugins/SpritePlugIn.h"

#include <cstdint>

// The script step that shows a tutorial: it shows it and is done in the same update, so a sequence moves on at
// once.
class CShowTutorialPopUpSpritePlugIn : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CShowTutorialPopUpSpritePlugIn)

public:
    CShowTutorialPopUpSpritePlugIn();
    ~CShowTutorialPopUpSpritePlugIn() override;

    void Update(CPlugInUpdateInfo& info) override;

    // An index of the "Tutorial" library; 0 shows nothing.
    int32_t m_Tutorial = 0;
    bool m_SkipIfShownBefore = false;
    bool m_IsMicroGameTutorial = false;
};

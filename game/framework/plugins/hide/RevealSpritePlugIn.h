#pragma once

#include "game/framework/plugins/SpritePlugIn.h"
#include "game/framework/plugins/hide/FadeClock.h"

class CExpression;

// Shows its sprite and fades it in over the fade time, then finishes at full opacity. The fade time is evaluated once, when the plug-in starts.
class CRevealSpritePlugIn : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CRevealSpritePlugIn)

public:
    CRevealSpritePlugIn() { ConstructMembers(); }
    ~CRevealSpritePlugIn() override { DestroyMembers(); }

    void Start(const CPlugInStartContext& context) override;
    void Update(CPlugInUpdateInfo& info) override;

    CExpression* m_FadeInTime = nullptr; // "Fade in time", seconds
    // Not saved.
    CFadeClock m_Fade;
};

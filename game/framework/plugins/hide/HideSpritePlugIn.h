#pragma once

#include "game/framework/plugins/SpritePlugIn.h"
#include "game/framework/plugins/hide/FadeClock.h"

class CExpression;

// Fades its sprite out over the fade time, then hides it at full opacity, ready to be shown again, and finishes. The fade time is evaluated once, when the plug-in starts.
class CHideSpritePlugIn : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CHideSpritePlugIn)

public:
    CHideSpritePlugIn() { ConstructMembers(); }
    ~CHideSpritePlugIn() override { DestroyMembers(); }

    void Start(const CPlugInStartContext& context) override;
    void Update(CPlugInUpdateInfo& info) override;

    CExpression* m_FadeOutTime = nullptr; // "Fade out time", seconds
    // Not saved.
    CFadeClock m_Fade;
};

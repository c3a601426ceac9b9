#pragma once

#include "game/framework/plugins/SpritePlugIn.h"

// Keeps its sprite hidden for a time, then shows it and finishes. Visibility is forced in every update while it
// runs, so nothing else shows the sprite early.
class CHideAndRevealAfterDelaySpritePlugIn : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CHideAndRevealAfterDelaySpritePlugIn)

public:
    CHideAndRevealAfterDelaySpritePlugIn() { ConstructMembers(); }
    ~CHideAndRevealAfterDelaySpritePlugIn() override { DestroyMembers(); }

    void Start(const CPlugInStartContext& context) override;
    void Update(CPlugInUpdateInfo& info) override;

    float m_TimeToRemainHidden = 1.0f; // "Time To Remain Hidden", seconds
    // Not saved.
    float m_SecondsLeft = 0.0f;
};

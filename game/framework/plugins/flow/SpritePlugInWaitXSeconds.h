#pragma once

#include "game/framework/plugins/SpritePlugIn.h"

class CExpression;
class CPrintPlugIn;

// Waits a number of seconds, optionally showing the whole seconds left on its sprite. The countdown subtracts the
// fixed step of 1/60 s in single precision, so a one-second wait ends in the 61st update.
class CSpritePlugInWaitXSeconds : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CSpritePlugInWaitXSeconds)

public:
    CSpritePlugInWaitXSeconds() { ConstructMembers(); }
    ~CSpritePlugInWaitXSeconds() override { DestroyMembers(); }

    // The wait is evaluated anew at every start.
    void Start(const CPlugInStartContext& context) override;
    void Update(CPlugInUpdateInfo& info) override;
    // The seconds to show: the whole wait while the level editor is open, else the seconds left rounded up.
    void OnDrawEnd(const CPlugInDrawInfo& info) override;
    // "Wait 2 Seconds".
    void GetDescription(CJString& out, const char* remove) override;

    // The whole seconds the countdown shows now.
    int32_t GetSecondsToShow();

    CExpression* m_TimeToWait = nullptr;          // "Time To Wait", seconds; 2 by default
    CPrintPlugIn* m_CountdownDisplay = nullptr;   // "Countdown Display", owned; prints nothing by default
    // Not saved.
    float m_Remaining = 0.0f;
};

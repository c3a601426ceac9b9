#pragma once

#include "game/framework/plugins/SpritePlugIn.h"

#include <cstdint>

class CAction;

// Executes its action every so many seconds, a limited number of times (or for ever), and reports done from the last
// time on, so that it can be a step of a sequence. The countdown subtracts the fixed step of 1/60 s in single
// precision: a one-second trigger first fires in the 61st update. Until it is started it does nothing and reports
// done.
class CSpritePlugInTriggerActionEveryXSeconds : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CSpritePlugInTriggerActionEveryXSeconds)

public:
    CSpritePlugInTriggerActionEveryXSeconds() { ConstructMembers(); }
    ~CSpritePlugInTriggerActionEveryXSeconds() override { DestroyMembers(); }

    void Start(const CPlugInStartContext& context) override;
    void Update(CPlugInUpdateInfo& info) override;
    // "Trigger Action Every 2 Sec.", or "Trigger Action 5 Times." for a trigger without a wait.
    void GetDescription(CJString& out, const char* remove) override;

    float m_TimeToWait = 2.0f;     // "Time To Wait", seconds
    CAction* m_Action = nullptr;   // "Action", owned
    uint32_t m_RepeatLimit = 1;    // "Repeat Limit"; 0 for no limit
    // Not saved.
    float m_SecondsRemaining = 0.0f;
    uint32_t m_TimesLeft = 0;
    bool m_Stopped = true;
};

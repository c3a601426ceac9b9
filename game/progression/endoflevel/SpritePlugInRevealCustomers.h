#pragma once

#include "game/framework/plugins/SpritePlugIn.h"

#include <cstdint>

// A step of the end-of-level scripts: brings the level's customers onto the open end-of-level screen one after
// another, each growing down from a large scale as it fades in, with a sound as it arrives. Done once every customer
// shows, or when no screen is open.
class CSpritePlugInRevealCustomers : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CSpritePlugInRevealCustomers)

public:
    CSpritePlugInRevealCustomers() { ConstructMembers(); }
    ~CSpritePlugInRevealCustomers() override { DestroyMembers(); }

    void Update(CPlugInUpdateInfo& info) override;

    float m_SecondsBetweenReveals = 1.0f;
    // Audio list index; 0 plays nothing.
    int32_t m_RevealAudio = 0;
    float m_InitialRevealScale = 5.0f;
    // -1 until the first reveal starts.
    float m_SecondsUntilNextReveal = -1.0f;
};

// A step of the end-of-level scripts kept for the files that hold it: the optional goals have no reveal of their
// own, so it is done at once.
class CSpritePlugInRevealOptionalGoals : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CSpritePlugInRevealOptionalGoals)

public:
    CSpritePlugInRevealOptionalGoals() { ConstructMembers(); }
    ~CSpritePlugInRevealOptionalGoals() override { DestroyMembers(); }

    void Update(CPlugInUpdateInfo& info) override;

    float m_SecondsBetweenReveals = 1.0f;
    int32_t m_RevealAudio = 0;
    float m_SecondsUntilNextReveal = -1.0f;
};

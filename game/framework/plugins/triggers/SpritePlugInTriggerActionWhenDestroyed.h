#pragma once

#include "game/framework/plugins/SpritePlugIn.h"

#include <cstdint>

class CAction;

// Executes its action each time its sprite hears the message "SpriteDestroyed", which it leaves for others too. It
// never finishes. Nothing sends the message by itself: scripts send or broadcast it.
class CSpritePlugInTriggerActionWhenDestroyed : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CSpritePlugInTriggerActionWhenDestroyed)

public:
    CSpritePlugInTriggerActionWhenDestroyed() { ConstructMembers(); }
    ~CSpritePlugInTriggerActionWhenDestroyed() override { DestroyMembers(); }

    void OnMessage(CMessage& message) override;

    CAction* m_Action = nullptr; // "Action", owned
};

// The type of the message "SpriteDestroyed", registered at start-up.
int32_t GetSpriteDestroyedType();

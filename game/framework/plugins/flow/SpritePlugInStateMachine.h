#pragma once

#include "object/properties/PropertyArrayProperty.h"
#include "game/framework/plugins/SpritePlugInProxy.h"

#include <cstdint>

class CState;

// Runs the sequence of its current state. A message named like a state (without case) switches the machine to the
// first such state, restarting its sequence even when it is the current one, and is taken; other messages go to the
// current sequence. The machine begins in its first state and finishes when a state's sequence does.
class CSpritePlugInStateMachine : public CSpritePlugInProxy {
    TATTERLY_DECLARE_CLASS(CSpritePlugInStateMachine)

public:
    CSpritePlugInStateMachine() { ConstructMembers(); }
    ~CSpritePlugInStateMachine() override { DestroyMembers(); }

    void Start(const CPlugInStartContext& context) override;
    void OnMessage(CMessage& message) override;

    // One child per state, its sequence; the active one is the current state's.
    int32_t GetChildCount() const override { return m_States.GetCount(); }
    CSpritePlugIn* GetChild(int32_t index) const override;
    int32_t GetActiveCount() const override;
    CSpritePlugIn* GetActiveChild(int32_t index) const override;

    CPropertyArray<CState*> m_States; // "States", owned; entries may be null
    // Not saved.
    int32_t m_CurrentState = 0;

private:
    // Switches to the state and starts its sequence.
    void Enter(int32_t index, const CPlugInStartContext& context);
};

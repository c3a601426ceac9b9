#pragma once

#include "object/properties/PropertyArrayProperty.h"
#include "game/framework/plugins/SpritePlugInProxy.h"

#include <cstdint>

// Steps that run one after another: only the current step is active, and when it reports done the sequence moves
// to the next. The current index is saved, so a saved running sequence resumes at its step.
class CSpritePlugInSequence : public CSpritePlugInProxy {
    TATTERLY_DECLARE_CLASS(CSpritePlugInSequence)

public:
    enum : int32_t { kRepeatSequence = 0, kStop = 1 };

    CSpritePlugInSequence() { ConstructMembers(); }
    ~CSpritePlugInSequence() override { DestroyMembers(); }

    // Index 0, then the first step's Start.
    void Start(const CPlugInStartContext& context) override;
    // Advances when the current step is done; reports done once the index has run past the last step.
    void Update(CPlugInUpdateInfo& info) override;
    // The current step first; an "AdvanceToNextItemInSequence" that nothing handled advances this sequence.
    void OnMessage(CMessage& message) override;

    int32_t GetChildCount() const override { return m_PlugIns.GetCount(); }
    CSpritePlugIn* GetChild(int32_t index) const override;
    // 1 while the current index is below the step count, else 0.
    int32_t GetActiveCount() const override;
    CSpritePlugIn* GetActiveChild(int32_t index) const override;

    // Moves to the next step and starts it; past the last, repeats from step 0 or stops as "When Done" says.
    void Advance();

    bool Append(CSpritePlugIn* plugIn) override;

    // Owned; "Steps".
    CPropertyArray<CSpritePlugIn*> m_PlugIns;
    uint32_t m_CurrentStepIndex = 0;
    int32_t m_WhenDone = kRepeatSequence;
};

// The message type that moves a sequence to its next step.
int32_t GetAdvanceToNextItemInSequenceType();

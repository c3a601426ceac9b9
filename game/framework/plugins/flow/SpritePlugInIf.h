#pragma once

#include "game/framework/plugins/SpritePlugInProxy.h"

#include <cstdint>

class CExpression;

// Runs "Then" while its condition holds and "Else" while it does not, evaluating the condition in every update or
// only once after each start; it finishes when the running branch does, at once when that branch is absent. With
// "Restart When Condition Changes" the branch that takes over starts afresh.
class CSpritePlugInIf : public CSpritePlugInProxy {
    TATTERLY_DECLARE_CLASS(CSpritePlugInIf)

public:
    enum : int32_t { kEveryTime = 0, kOnlyAtBeginning = 1 };

    CSpritePlugInIf() { ConstructMembers(); }
    ~CSpritePlugInIf() override { DestroyMembers(); }

    void Start(const CPlugInStartContext& context) override;
    void Update(CPlugInUpdateInfo& info) override;

    // "Then" (0) and "Else" (1); the active one is the branch of the current result.
    int32_t GetChildCount() const override { return 2; }
    CSpritePlugIn* GetChild(int32_t index) const override;
    int32_t GetActiveCount() const override { return 1; }
    CSpritePlugIn* GetActiveChild(int32_t index) const override;

    CExpression* m_Condition = nullptr;         // "Condition", owned
    int32_t m_EvaluateCondition = kEveryTime;   // "Evaluate Condition"
    CSpritePlugIn* m_Then = nullptr;            // "Then", owned
    CSpritePlugIn* m_Else = nullptr;            // "Else", owned
    bool m_RestartWhenConditionChanges = true;  // "Restart When Condition Changes"
    // Not saved.
    bool m_EvaluatedSinceStart = false;
    bool m_Result = false;

private:
    CSpritePlugIn* GetBranch() const { return m_Result ? m_Then : m_Else; }
};

#pragma once

#include "game/framework/plugins/SpritePlugIn.h"

class CExpression;

// Waits until its condition holds, evaluating it anew in every update; without a condition it waits for ever.
class CSpritePlugInWaitForExpression : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CSpritePlugInWaitForExpression)

public:
    CSpritePlugInWaitForExpression() { ConstructMembers(); }
    ~CSpritePlugInWaitForExpression() override { DestroyMembers(); }

    void Update(CPlugInUpdateInfo& info) override;

    CExpression* m_Condition = nullptr; // "Condition", owned
};

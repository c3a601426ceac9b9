#pragma once

#include "game/framework/plugins/SpritePlugIn.h"

class CExpression;
class CPrintPlugIn;

// Shows the value of an expression on its sprite every frame, through its display (text by default). It never
// finishes by itself.
class CSpritePlugInDisplayValue : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CSpritePlugInDisplayValue)

public:
    CSpritePlugInDisplayValue() { ConstructMembers(); }
    ~CSpritePlugInDisplayValue() override { DestroyMembers(); }

    void OnDrawEnd(const CPlugInDrawInfo& info) override;

    CExpression* m_Value = nullptr;     // "Value", owned
    CPrintPlugIn* m_Display = nullptr;  // "Display", owned
};

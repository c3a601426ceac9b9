#pragma once

#include "object/properties/PropertyArrayProperty.h"
#include "game/framework/plugins/SpritePlugIn.h"

class CExpression;

// A holder of expressions for a designer to inspect in the editor; it does nothing in play.
class CSpritePlugInExpressionTester : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CSpritePlugInExpressionTester)

public:
    CSpritePlugInExpressionTester() { ConstructMembers(); }
    ~CSpritePlugInExpressionTester() override { DestroyMembers(); }

    CPropertyArray<CExpression*> m_Expressions; // "Expressions", owned
    bool m_ShowExpression = true;               // "Show Expression"
};

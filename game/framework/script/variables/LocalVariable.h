#pragma once

#include "core/strings/JString.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"

#include <cstdint>

class CExpressionValue;

// One named value a script keeps on an object: its text form and the type of value it was written as.
class CLocalVariable : public CObject {
    TATTERLY_DECLARE_CLASS(CLocalVariable)

public:
    CLocalVariable();
    ~CLocalVariable() override { DestroyMembers(); }

    // "Lives = 3 (Integer)"; the type is left out when the code names none.
    void GetDescription(CJString& out, const char* remove) override;

    // The value as its type reads it back.
    void GetValue(CExpressionValue& value) const;
    void SetValue(const CExpressionValue& value);

    CJString m_Name;  // "Name", compared without case
    CJString m_Value; // "Value", the value's text
    int32_t m_Type;   // "Type", a value type code of CExpressionValue
};

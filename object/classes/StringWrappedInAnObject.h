#pragma once

#include "core/strings/JString.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"

// Plain text where an object is expected: what the object clipboard gives for text that holds no object.
class CStringWrappedInAnObject : public CObject {
    TATTERLY_DECLARE_CLASS(CStringWrappedInAnObject)

public:
    CStringWrappedInAnObject();
    explicit CStringWrappedInAnObject(const CJString& text);
    ~CStringWrappedInAnObject() override;

    // The text itself.
    void GetDescription(CJString& out, const char* remove) override;

    CJString m_String;
};

#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/PropertyArrayProperty.h"

class CExpressionValue;
class CJString;
class CLocalVariable;
class CPObjectProperty;

// The variables scripts keep on one object, in the order they were first written. Variables are made by the first
// write and never removed; reading one that does not exist gives the empty text.
class CLocalVariables : public CObject {
    TATTERLY_DECLARE_CLASS(CLocalVariables)

public:
    CLocalVariables() { ConstructMembers(); }
    ~CLocalVariables() override { DestroyMembers(); }

    // The value of the first variable whose name is the name, without case, as its type reads it; false, with the
    // value the empty String, when there is none.
    bool Find(const CJString& name, CExpressionValue& value) const;
    // The first variable of that name takes the value's text and type; without one, a variable of that name (in the
    // caller's capitals) is appended.
    void Set(const CJString& name, const CExpressionValue& value);

    int32_t GetCount() const { return m_LocalVariables.GetCount(); }
    // May be null: a damaged file can leave an empty slot.
    CLocalVariable* GetAt(int32_t index) const;

    CPropertyArray<CLocalVariable*> m_LocalVariables; // "Variable List", owned
};

// "Local Variables": the object-pointer property through which any object carries its variables as a dynamic value.
// It registers on first use as a dynamic property of sprites, so that their files keep their variables; the
// framework's class registration makes it before any content is read.
const CPObjectProperty& GetLocalVariablesProperty();

// The object's variables; null when it has none, unless `create` is set, which attaches an empty store.
CLocalVariables* GetLocalVariables(CObject* object, bool create);
// The variable's value, or the empty String when the object (which may be null) has no such variable.
void ReadLocalVariable(CObject* object, const CJString& name, CExpressionValue& value);
// Writes the variable, making the store when the object has none; nothing for a null object.
void SetLocalVariable(CObject* object, const CJString& name, const CExpressionValue& value);

#pragma once

#include <cstdint>

class CObject;
class CProperty;

// A walk over an object and everything its properties hold. The object calls Enter before its properties are
// offered and Leave after them; while they are offered the visitor's current object is that object, so a visitor
// knows whose member it is looking at.
class CObjectVisitor {
public:
    CObjectVisitor() = default;
    virtual ~CObjectVisitor() = default;
    CObjectVisitor(const CObjectVisitor&) = delete;
    CObjectVisitor& operator=(const CObjectVisitor&) = delete;

    // The answer of Leave becomes the answer of the object's Visit.
    virtual bool Enter(CObject* object);
    virtual bool Leave(CObject* object);
    // A member that chooses an entry of a named list: the entry's index (-1 for none), the property and the object
    // (or dynamic value block) that holds it. The base ignores it.
    virtual void VisitListValue(int32_t index, const CProperty& property, void* object);

    CObject* GetCurrentObject() const { return m_CurrentObject; }
    void SetCurrentObject(CObject* object) { m_CurrentObject = object; }

private:
    CObject* m_CurrentObject = nullptr;
};

#pragma once

#include "object/pointers/GenericPointerToBeNulled.h"

// Finds a target's registrations in its member m_PointerToBeNulledArray: a pointer to the array, null until the
// first registration, deleted by the target's destructor. A target class that keeps the member private befriends
// this accessor.
template <class T>
class CNonCObjectPointerToBeNulledArrayAccessor {
public:
    template <class Array>
    static Array*& GetArray(T& target)
    {
        return target.m_PointerToBeNulledArray;
    }
};

// A weak pointer: it holds its target without owning it and reads null once the target has died. It is registered
// with its target exactly while it has one.
template <class T, class Array, class Accessor>
class CSmartPointerToBeNulledTemplate : public CGenericPointerToBeNulled {
public:
    CSmartPointerToBeNulledTemplate() = default;
    explicit CSmartPointerToBeNulledTemplate(T* target) { Set(target); }
    ~CSmartPointerToBeNulledTemplate() override { Set(nullptr); }

    void Set(T* target)
    {
        if (m_Target) {
            if (Array* const array = Accessor::template GetArray<Array>(*m_Target))
                array->Remove(this);
        }
        m_Target = target;
        if (m_Target) {
            Array*& array = Accessor::template GetArray<Array>(*m_Target);
            if (!array)
                array = new Array;
            array->Add(this);
        }
    }
    T* Get() const { return m_Target; }
    T* operator->() const { return m_Target; }
    explicit operator bool() const { return m_Target != nullptr; }

    void Null() override { m_Target = nullptr; }

private:
    T* m_Target = nullptr;
};

#pragma once

class CClassInfo;
class CObject;

// A handle on a pointer slot that holds an object, through which the object learns after a read where it is held
// (and may put another object in its place). A slot accepts only objects of its required class or of classes
// derived from it: Set stores null for any other object.
class CGenericTypedCObjectPointer {
public:
    CGenericTypedCObjectPointer() = default;
    virtual ~CGenericTypedCObjectPointer() = default;
    CGenericTypedCObjectPointer(const CGenericTypedCObjectPointer&) = delete;
    CGenericTypedCObjectPointer& operator=(const CGenericTypedCObjectPointer&) = delete;

    virtual void Set(CObject* object) = 0;
    virtual CObject* Get() const = 0;
    virtual CClassInfo* GetRequiredClassInfo() const = 0;

protected:
    // Whether the slot may hold the object (null always may).
    bool Accepts(const CObject* object) const;
};

// A handle that carries its required class.
class CUntypedCObjectPointer final : public CGenericTypedCObjectPointer {
public:
    CUntypedCObjectPointer(CObject** slot, CClassInfo* requiredClass) : m_Slot(slot), m_RequiredClass(requiredClass) {}

    void Set(CObject* object) override { *m_Slot = Accepts(object) ? object : nullptr; }
    CObject* Get() const override { return *m_Slot; }
    CClassInfo* GetRequiredClassInfo() const override { return m_RequiredClass; }

private:
    CObject** m_Slot;
    CClassInfo* m_RequiredClass;
};

// A handle on a slot typed to a reflected class T.
template <class T>
class CTypedCObjectPointer final : public CGenericTypedCObjectPointer {
public:
    explicit CTypedCObjectPointer(T** slot) : m_Slot(slot) {}

    void Set(CObject* object) override { *m_Slot = Accepts(object) ? static_cast<T*>(object) : nullptr; }
    CObject* Get() const override { return *m_Slot; }
    CClassInfo* GetRequiredClassInfo() const override { return T::SGetClassInfo(); }

private:
    T** m_Slot;
};

#pragma once

#include "object/classes/ClassInfo.h"

#include <cstdint>
#include <type_traits>

// The class-info record of an ordinary reflected class: the record plus the class's factories. The class's getter
// builds it once; its constructor puts it into the getter's cache slot before anything else, so that the registrar
// (and any getter it calls on the way) already sees it, then runs the registrar and fixes the version signature.
class CNormalClassInfo final : public CClassInfo {
public:
    using Factory = CObject* (*)(int32_t creationA, int32_t creationB);
    using ArrayFactory = CObject* (*)(int32_t count);
    using ArrayDeleter = void (*)(CObject* array);
    using Registrar = void (*)(CClassInfo* classInfo);

    // An abstract class passes factories that answer null.
    CNormalClassInfo(CClassInfo** slot, const char* name, float version, CClassInfo* parent, int32_t objectSize,
                     bool abstract, Factory factory, ArrayFactory arrayFactory, ArrayDeleter arrayDeleter,
                     Registrar registrar);

    [[nodiscard]] CObject* Create(int32_t creationA, int32_t creationB) override;
    [[nodiscard]] CObject* CreateArray(int32_t count) override;
    void DeleteArray(CObject* array) override;

private:
    Factory m_Factory;
    ArrayFactory m_ArrayFactory;
    ArrayDeleter m_ArrayDeleter;
};

// The factories of a class T; an abstract class gets none.
template <class T>
CObject* CreateReflectedObject(int32_t, int32_t)
{
    return new T;
}

template <class T>
CObject* CreateReflectedArray(int32_t count)
{
    return count > 0 ? new T[static_cast<size_t>(count)] : nullptr;
}

template <class T>
void DeleteReflectedArray(CObject* array)
{
    delete[] static_cast<T*>(array);
}

template <class T, bool Abstract>
CClassInfo* MakeClassInfo(CClassInfo** slot, const char* name, float version, CClassInfo* parent,
                          CNormalClassInfo::Registrar registrar)
{
    static_assert(std::is_base_of_v<CObject, T>, "a reflected class derives from CObject");
    if constexpr (Abstract)
        return new CNormalClassInfo(slot, name, version, parent, sizeof(T), true, nullptr, nullptr, nullptr,
                                    registrar);
    else
        return new CNormalClassInfo(slot, name, version, parent, sizeof(T), false, &CreateReflectedObject<T>,
                                    &CreateReflectedArray<T>, &DeleteReflectedArray<T>, registrar);
}

// Inside the class: the getter of its record and the override that answers it.
#define TATTERLY_DECLARE_CLASS(Class)                                                                            \
public:                                                                                                          \
    static CClassInfo* SGetClassInfo();                                                                          \
    CClassInfo* GetClassInfo() const override                                                                    \
    {                                                                                                            \
        return SGetClassInfo();                                                                                  \
    }

#define TATTERLY_IMPLEMENT_CLASS_WITH(Class, Parent, version, registrar, abstract)                               \
    CClassInfo* Class::SGetClassInfo()                                                                           \
    {                                                                                                            \
        static CClassInfo* s_ClassInfo = nullptr;                                                                \
        return s_ClassInfo ? s_ClassInfo                                                                         \
                           : MakeClassInfo<Class, abstract>(&s_ClassInfo, #Class, version,                       \
                                                            Parent::SGetClassInfo(), registrar);                 \
    }

// In one source file of the class: its record (the registrar may be null). The macros do not register the class: a
// static library's object file that nothing refers to is left out of the program, and a registration in it with it.
// Each library lists its classes in a registration function of its own (object/classes/ObjectClasses.h is the object
// model's), and the composition root calls them all at start-up (host/start/AllClasses.h).
#define TATTERLY_IMPLEMENT_CLASS(Class, Parent, version, registrar)                                              \
    TATTERLY_IMPLEMENT_CLASS_WITH(Class, Parent, version, registrar, false)
#define TATTERLY_IMPLEMENT_ABSTRACT_CLASS(Class, Parent, version, registrar)                                     \
    TATTERLY_IMPLEMENT_CLASS_WITH(Class, Parent, version, registrar, true)

// A class registered without a parent record: it derives from CObject in C++ and carries the root's dynamic
// values, but no class is its parent in the registry.
#define TATTERLY_IMPLEMENT_CLASS_WITHOUT_PARENT(Class, version, registrar)                                       \
    CClassInfo* Class::SGetClassInfo()                                                                           \
    {                                                                                                            \
        static CClassInfo* s_ClassInfo = nullptr;                                                                \
        return s_ClassInfo ? s_ClassInfo : MakeClassInfo<Class, false>(&s_ClassInfo, #Class, version, nullptr,  \
                                                                       registrar);                              \
    }

#pragma once

#include "core/localisation/LocalizedString.h"
#include "core/strings/JString.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/PropertyArrayProperty.h"

#include <cstdint>
#include <vector>

// Reflected classes the object tests read, write, copy and compare.

// Version 1, two properties of its own; also known by its former name "COldTestBase".
class CTestBase : public CObject {
    TATTERLY_DECLARE_CLASS(CTestBase)

public:
    CTestBase() { ConstructMembers(); }
    ~CTestBase() override { DestroyMembers(); }

    int32_t m_Count = 0;
    CJString m_Name;
};

// Version 2 with one property of its own.
class CTestDerived : public CTestBase {
    TATTERLY_DECLARE_CLASS(CTestDerived)

public:
    CTestDerived() { ConstructMembers(); }
    ~CTestDerived() override { DestroyMembers(); }

    float m_Speed = 0.0f;
};

// A sibling of CTestDerived.
class CTestOther : public CTestBase {
    TATTERLY_DECLARE_CLASS(CTestOther)

public:
    CTestOther() { ConstructMembers(); }
    ~CTestOther() override { DestroyMembers(); }

    bool m_Open = false;
};

// Registers no property; its parent is the root.
class CTestEmpty : public CObject {
    TATTERLY_DECLARE_CLASS(CTestEmpty)

public:
    CTestEmpty() { ConstructMembers(); }
    ~CTestEmpty() override { DestroyMembers(); }
};

// Abstract: the registry creates none.
class CTestAbstract : public CObject {
    TATTERLY_DECLARE_CLASS(CTestAbstract)
};

// A property of every kind these tests cover.
class CTestAllKinds : public CObject {
    TATTERLY_DECLARE_CLASS(CTestAllKinds)

public:
    CTestAllKinds()
    {
        ConstructMembers();
        ResetToDefaults();
    }
    ~CTestAllKinds() override { DestroyMembers(); }

    int32_t m_Int = 0;
    int32_t m_Long = 0;
    uint32_t m_Uint = 0;
    uint32_t m_UintWithUnits = 0;
    float m_Fraction = 0.0f;
    float m_Free = 0.0f;
    bool m_Flag = false;
    uint32_t m_Flags = 0;
    int32_t m_Point[2] = {0, 0};
    float m_FPoint[2] = {0.0f, 0.0f};
    CJString m_Text;
    CJString m_Notes;
    CLocalizedString m_Title;
    CPropertyArray<int32_t> m_Numbers;
    CPropertyArray<CJString> m_Words;
    CPropertyArray<float> m_Shades;
};

// Every change of its value goes through the callback, which records it.
class CTestWithCallback : public CObject {
    TATTERLY_DECLARE_CLASS(CTestWithCallback)

public:
    CTestWithCallback() { ConstructMembers(); }
    ~CTestWithCallback() override { DestroyMembers(); }

    void OnLevelChanged(int32_t level) { m_Changes.push_back(level); }

    int32_t m_Level = 0;
    std::vector<int32_t> m_Changes;
};

// Holds a nested block the way object-valued properties write them, and overrides the custom-property reader the
// way classes that read extra lines do.
class CTestCustomReader : public CObject {
    TATTERLY_DECLARE_CLASS(CTestCustomReader)

public:
    CTestCustomReader() { ConstructMembers(); }
    ~CTestCustomReader() override { DestroyMembers(); }

    void ReadCustomProperties(const CJString& name, const CJString& value, CObjectStream& stream) override;
    bool SkipDefaults() override { return m_SkipDefaults; }

    int32_t m_Size = 0;
    CJString m_Extra;
    bool m_SkipDefaults = false;
};

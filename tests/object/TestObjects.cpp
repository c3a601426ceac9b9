/*
 * Describes the test classes to the reflection system. Each register function adds one class's own
 * properties to its record, and the class macros tie that function to a name, a parent and a
 * version. A constant at namespace scope then hands the classes' getters to RegisterTestClasses
 * during static initialisation. The number and order of the properties matter, because
 * ClassRegistryTest checks signatures and indices that are worked out from them.
 */
#include "TestObjects.h"

#include "core/lists/DynamicList.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/BitProperty.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/FPointProperty.h"
#include "object/properties/IntProperty.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/LongProperty.h"
#include "object/properties/PointProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "object/properties/UintProperty.h"

#include "support/TestClasses.h"

namespace {

// The inherited "Dynamic Properties" has index 0, so Count gets 1 and Name gets 2. A further
// property would raise the signature from 36 to 43, and with it those of the child classes.
void RegisterTestBase(CClassInfo* classInfo)
{
    classInfo->AddAlias("COldTestBase");
    classInfo->AddProperty(new CIntProperty("Counts/Count", TATTERLY_MEMBER(CTestBase, m_Count), kPropertyListed, 0,
                                            nullptr, 0, 0));
    classInfo->AddProperty(new CJStringProperty("Name", TATTERLY_MEMBER(CTestBase, m_Name), kPropertyListed, nullptr,
                                                nullptr, 1));
    // This acts on the property added last, so it must directly follow the adding of Name. A
    // lookup of "title" then gives Name.
    classInfo->GetLastProperty()->SetAlternateName("Title");
}

void RegisterTestDerived(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CFloatProperty("Speed", TATTERLY_MEMBER(CTestDerived, m_Speed), kPropertyListed, 1.5f,
                                              nullptr, 0.0f, 0.0f, 1.0f));
}

// The registered default is true while the member's initialiser is false, so the two sources of a
// starting value can be told apart.
void RegisterTestOther(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CBoolProperty("Open", TATTERLY_MEMBER(CTestOther, m_Open), kPropertyListed, true,
                                             nullptr));
}

// Named choices that the shade array's elements are written under.
CDynamicList& GetShadeNames()
{
    // Built once, on the first call, and kept until the program ends, so the address given to the
    // Shades property stays valid after registration.
    static CDynamicList names = [] {
        CDynamicList list;
        list.Add("Red", 0);
        list.Add("Green", 1);
        list.Add("Blue", 2);
        return list;
    }();
    return names;
}

void RegisterTestAllKinds(CClassInfo* classInfo)
{
    // Default 5 within -1000 to 1000. The properties below that have no range of their own pass 0
    // for both limits; FormFixtures gives Long the value -2147483648 under such limits.
    classInfo->AddProperty(new CIntProperty("Numbers/Int", "pixels", TATTERLY_MEMBER(CTestAllKinds, m_Int),
                                            kPropertyListed, 5, nullptr, -1000, 1000));
    classInfo->AddProperty(new CLongProperty("Numbers/Long", TATTERLY_MEMBER(CTestAllKinds, m_Long), kPropertyListed,
                                             0, nullptr, 0, 0));
    // The range is 1 to 999, and the named value 0 lies outside it, so "Unlimited" can't be
    // confused with an ordinary number in the range.
    auto* const unsignedValue = new CUintProperty("Numbers/Uint", TATTERLY_MEMBER(CTestAllKinds, m_Uint),
                                                  kPropertyListed, 10, nullptr, 1, 999);
    unsignedValue->AddNamedValue(0, "Unlimited");
    classInfo->AddProperty(unsignedValue);
    classInfo->AddProperty(new CUintProperty("Numbers/Uint With Units", "seconds",
                                             TATTERLY_MEMBER(CTestAllKinds, m_UintWithUnits), kPropertyListed, 0,
                                             nullptr, 0, 0));
    auto* const fraction = new CFloatProperty("Numbers/Fraction", "%", TATTERLY_MEMBER(CTestAllKinds, m_Fraction),
                                              kPropertyListed, 0.5f, nullptr, 0.0f, 1.0f, 0.01f);
    fraction->SetFormula(GetPercentFormula());
    // As with "Unlimited", the named value -1 lies outside the range, here 0 to 1.
    fraction->AddNamedValue(-1.0f, "Forever");
    classInfo->AddProperty(fraction);
    classInfo->AddProperty(new CFloatProperty("Numbers/Free", TATTERLY_MEMBER(CTestAllKinds, m_Free), kPropertyListed,
                                              0.0f, nullptr, 0.0f, 0.0f, 1.0f));
    classInfo->AddProperty(
        new CBoolProperty("Flags/Flag", TATTERLY_MEMBER(CTestAllKinds, m_Flag), kPropertyListed, false, nullptr));
    // Both bit properties share m_Flags and differ only in their mask. The defaults, false for 0x1
    // and true for 0x4, make 4; the first case in FormFixtures, with Bit One=1 and Bit Three=0,
    // makes 1.
    classInfo->AddProperty(new CBitProperty("Flags/Bit One", TATTERLY_MEMBER(CTestAllKinds, m_Flags), 0x1,
                                            kPropertyListed, false, nullptr));
    classInfo->AddProperty(new CBitProperty("Flags/Bit Three", TATTERLY_MEMBER(CTestAllKinds, m_Flags), 0x4,
                                            kPropertyListed, true, nullptr));
    classInfo->AddProperty(
        new CPointProperty("Place/Point", TATTERLY_MEMBER(CTestAllKinds, m_Point), kPropertyListed, 3, 4, nullptr));
    classInfo->AddProperty(new CFPointProperty("Place/FPoint", TATTERLY_MEMBER(CTestAllKinds, m_FPoint),
                                               kPropertyListed, 0.5f, -1.0f, nullptr));
    classInfo->AddProperty(new CJStringProperty("Text/Text", TATTERLY_MEMBER(CTestAllKinds, m_Text), kPropertyListed,
                                                "none", nullptr, 1));
    classInfo->AddProperty(new CJStringProperty("Text/Notes", TATTERLY_MEMBER(CTestAllKinds, m_Notes),
                                                kPropertyListed, nullptr, nullptr, 5));
    classInfo->AddProperty(new CJStringProperty("Text/Title", TATTERLY_MEMBER(CTestAllKinds, m_Title),
                                                kPropertyListed, "Untitled", nullptr, 1, true));
    // The inner property describes one element rather than a member of the class, so its offset is
    // 0 and its size is that of a single element.
    classInfo->AddProperty(new CPropertyArrayProperty(
        "Lists/Numbers", TATTERLY_MEMBER(CTestAllKinds, m_Numbers), "m_Numbers", true,
        new CIntProperty("Number", 0, sizeof(int32_t), kPropertyListed, 7, nullptr, 0, 0), kPropertyListed));
    classInfo->AddProperty(new CPropertyArrayProperty(
        "Lists/Words", TATTERLY_MEMBER(CTestAllKinds, m_Words), "m_Words", false,
        new CJStringProperty("Word", 0, sizeof(CJString), kPropertyListed, nullptr, nullptr, 3), kPropertyListed));
    // The list of names goes in as the last argument, so elements are written as "Green=0.125"
    // rather than under the inner property's own name, "Shade".
    classInfo->AddProperty(new CPropertyArrayProperty(
        "Lists/Shades", TATTERLY_MEMBER(CTestAllKinds, m_Shades), "m_Shades", true,
        new CFloatProperty("Shade", 0, sizeof(float), kPropertyListed, 0.25f, nullptr, 0.0f, 0.0f, 1.0f),
        kPropertyListed, &GetShadeNames()));
}

// The callback only appends the value to m_Changes and doesn't store it in m_Level itself, so a
// test can read the reported values in order.
void RegisterTestWithCallback(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CIntProperty("Level", TATTERLY_MEMBER(CTestWithCallback, m_Level), kPropertyListed, 1,
                                            AsChangeCallback(&CTestWithCallback::OnLevelChanged), 0, 10));
}

// Only Size is registered. "Extra" has no property and reaches the object through
// ReadCustomProperties alone.
void RegisterTestCustomReader(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CIntProperty("Size", TATTERLY_MEMBER(CTestCustomReader, m_Size), kPropertyListed, 2,
                                            nullptr, 0, 0));
}

} // namespace

// The parent named here supplies the inherited properties, and the version goes into the
// signature: CTestEmpty, with no register function, has 4 + 3 * 7 = 25.
TATTERLY_IMPLEMENT_CLASS(CTestBase, CObject, 1.0f, &RegisterTestBase)
TATTERLY_IMPLEMENT_CLASS(CTestDerived, CTestBase, 2.0f, &RegisterTestDerived)
TATTERLY_IMPLEMENT_CLASS(CTestOther, CTestBase, 1.0f, &RegisterTestOther)
TATTERLY_IMPLEMENT_CLASS(CTestEmpty, CObject, 4.0f, nullptr)
TATTERLY_IMPLEMENT_ABSTRACT_CLASS(CTestAbstract, CObject, 1.0f, nullptr)
TATTERLY_IMPLEMENT_CLASS(CTestAllKinds, CObject, 3.0f, &RegisterTestAllKinds)
TATTERLY_IMPLEMENT_CLASS(CTestWithCallback, CObject, 1.0f, &RegisterTestWithCallback)
TATTERLY_IMPLEMENT_CLASS(CTestCustomReader, CObject, 1.0f, &RegisterTestCustomReader)

namespace {

// The constant exists for its initialiser, which runs the registration. The list holds addresses
// of getters, so writing it calls none of them.
const bool g_TestClassesRegistered = RegisterTestClasses({
    &CTestBase::SGetClassInfo, &CTestDerived::SGetClassInfo, &CTestOther::SGetClassInfo, &CTestEmpty::SGetClassInfo,
    &CTestAbstract::SGetClassInfo, &CTestAllKinds::SGetClassInfo, &CTestWithCallback::SGetClassInfo,
    &CTestCustomReader::SGetClassInfo});

} // namespace

// Takes "Extra" in any case and stores its text, so a repeated line replaces the earlier value.
// Every other name goes on to CObject, which keeps the base class's own handling of custom lines.
void CTestCustomReader::ReadCustomProperties(const CJString& name, const CJString& value, CObjectStream& stream)
{
    if (name.CompareNoCase("Extra") == 0)
        m_Extra = value;
    else
        CObject::ReadCustomProperties(name, value, stream);
}

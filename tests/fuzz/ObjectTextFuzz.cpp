/*
 * Turns arbitrary bytes into an object through the text reader and aborts when the text written
 * from it does not survive being read back or cloned. Two classes registered at start-up, one
 * derived from the other, give that reader numbers, flags, points, strings and arrays to fill. The
 * entry point first drops input it cannot use, then compares texts rather than objects, so state
 * outside the text form is not checked. Last it runs the XML writer, whose output is not compared.
 */
#include "FuzzTargets.h"

#include "MissingContentScan.h"
#include "ObjectTextRoundTrip.h"

#include "core/files/File.h"
#include "core/files/FileOpenFlags.h"
#include "core/files/MemFileBuf.h"
#include "core/lists/DynamicList.h"
#include "core/localisation/LocalizedString.h"
#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/ClassInfoList.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/forms/ObjectFile.h"
#include "object/properties/BitProperty.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/FPointProperty.h"
#include "object/properties/IntProperty.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/PointProperty.h"
#include "object/properties/PropertyArrayProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "object/properties/UintProperty.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// A record with a property of every kind the text form reads, and a class derived from it.
class CFuzzRecord : public CObject {
    TATTERLY_DECLARE_CLASS(CFuzzRecord)

public:
    // The body runs after the member initialisers below, so a value that ConstructMembers stores
    // replaces their zeros.
    CFuzzRecord() { ConstructMembers(); }
    ~CFuzzRecord() override { DestroyMembers(); }

    int32_t m_Int = 0;
    uint32_t m_Uint = 0;
    float m_Float = 0.0f;
    bool m_Flag = false;
    // Registered only through the "Bit" property, with 0x2, unlike m_Uint, which is registered as
    // a whole number.
    uint32_t m_Flags = 0;
    int32_t m_Point[2] = {0, 0};
    float m_FPoint[2] = {0.0f, 0.0f};
    CJString m_Text;
    CJString m_Notes;
    CLocalizedString m_Title;
    CPropertyArray<int32_t> m_Numbers;
    CPropertyArray<CJString> m_Words;
    CPropertyArray<uint32_t> m_Slots;
};

class CFuzzChild : public CFuzzRecord {
    TATTERLY_DECLARE_CLASS(CFuzzChild)

public:
    // The base constructor has finished its own ConstructMembers call by now; the destructors run
    // in the opposite order, this class first.
    CFuzzChild() { ConstructMembers(); }
    ~CFuzzChild() override { DestroyMembers(); }

    int32_t m_Extra = 0;
};

// The list is a function-local static, built on the first call and kept until the process exits.
// The "Slots" property is given its address, so a list with a shorter life would leave that
// pointer dangling.
CDynamicList& GetSlotNames()
{
    static CDynamicList names = [] {
        CDynamicList list;
        list.Add("First", 0);
        list.Add("Second", 1);
        return list;
    }();
    return names;
}

void RegisterFuzzRecord(CClassInfo* classInfo)
{
    classInfo->AddAlias("CFuzzOldRecord");
    classInfo->AddProperty(
        new CIntProperty("Int", TATTERLY_MEMBER(CFuzzRecord, m_Int), kPropertyListed, 1, nullptr, -50, 50));
    // Held in a local of its own type so that zero can be named "None" before the property is
    // handed to the class info.
    auto* const unsignedValue =
        new CUintProperty("Uint", "units", TATTERLY_MEMBER(CFuzzRecord, m_Uint), kPropertyListed, 2, nullptr, 0, 0);
    unsignedValue->AddNamedValue(0, "None");
    classInfo->AddProperty(unsignedValue);
    classInfo->AddProperty(new CFloatProperty("Float", TATTERLY_MEMBER(CFuzzRecord, m_Float), kPropertyListed, 0.5f,
                                              nullptr, 0.0f, 1.0f, 0.1f));
    classInfo->AddProperty(
        new CBoolProperty("Flag", TATTERLY_MEMBER(CFuzzRecord, m_Flag), kPropertyListed, false, nullptr));
    classInfo->AddProperty(
        new CBitProperty("Bit", TATTERLY_MEMBER(CFuzzRecord, m_Flags), 0x2, kPropertyListed, false, nullptr));
    classInfo->AddProperty(
        new CPointProperty("Point", TATTERLY_MEMBER(CFuzzRecord, m_Point), kPropertyListed, 1, 2, nullptr));
    classInfo->AddProperty(
        new CFPointProperty("FPoint", TATTERLY_MEMBER(CFuzzRecord, m_FPoint), kPropertyListed, 0.0f, 1.0f, nullptr));
    classInfo->AddProperty(
        new CJStringProperty("Text", TATTERLY_MEMBER(CFuzzRecord, m_Text), kPropertyListed, "", nullptr, 1));
    classInfo->AddProperty(
        new CJStringProperty("Notes", TATTERLY_MEMBER(CFuzzRecord, m_Notes), kPropertyListed, "", nullptr, 4));
    classInfo->AddProperty(
        new CJStringProperty("Title", TATTERLY_MEMBER(CFuzzRecord, m_Title), kPropertyListed, "", nullptr, 1, true));
    // The inner property describes one element, not a member of the record, so it gets offset 0
    // and the size of a single element. "Words" and "Slots" below follow the same pattern, and
    // each size must match the element type of its array.
    classInfo->AddProperty(new CPropertyArrayProperty(
        "Numbers", TATTERLY_MEMBER(CFuzzRecord, m_Numbers), "m_Numbers", true,
        new CIntProperty("Number", 0, sizeof(int32_t), kPropertyListed, 0, nullptr, 0, 0), kPropertyListed));
    classInfo->AddProperty(new CPropertyArrayProperty(
        "Words", TATTERLY_MEMBER(CFuzzRecord, m_Words), "m_Words", false,
        new CJStringProperty("Word", 0, sizeof(CJString), kPropertyListed, "", nullptr, 2), kPropertyListed));
    classInfo->AddProperty(new CPropertyArrayProperty(
        "Slots", TATTERLY_MEMBER(CFuzzRecord, m_Slots), "m_Slots", true,
        new CUintProperty("Slot", 0, sizeof(uint32_t), kPropertyListed, 0, nullptr, 0, 0), kPropertyListed,
        &GetSlotNames()));
}

// Adds only what the derived class brings; the properties of CFuzzRecord are registered by its own
// function.
void RegisterFuzzChild(CClassInfo* classInfo)
{
    classInfo->AddProperty(
        new CIntProperty("Extra", TATTERLY_MEMBER(CFuzzChild, m_Extra), kPropertyListed, 0, nullptr, 0, 0));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CFuzzRecord, CObject, 1.0f, &RegisterFuzzRecord)
TATTERLY_IMPLEMENT_CLASS(CFuzzChild, CFuzzRecord, 1.0f, &RegisterFuzzChild)

namespace {

// This source is linked into its program whole, so a registration at start-up always runs.
const bool g_FuzzClassesRegistered = [] {
    // The stored true tells nothing: initialising the constant is what makes these two calls run.
    RegisterClass(&CFuzzRecord::SGetClassInfo);
    RegisterClass(&CFuzzChild::SGetClassInfo);
    return true;
}();

} // namespace

// Answers 0 for refused and accepted input alike; a broken check ends the process through abort
// instead. The size test comes first, so the content scan never runs over input beyond the limit.
int FuzzObjectText(const uint8_t* data, size_t size)
{
    // The fuzz process holds no content, so objects whose defaults name content are passed by.
    if (size > kObjectTextLargestInput || MayReachMissingContent(data, size))
        return 0;
    const char* const text = reinterpret_cast<const char*>(data);
    std::unique_ptr<CObject> object(ReadObjectFromMemory(text, static_cast<uint32_t>(size)));
    // Its answer is dropped, and it stands before the null test so that text yielding no object
    // goes through this lookup too.
    GetClassInfoOfMemoryObject(text, static_cast<uint32_t>(size));
    if (!object)
        return 0;
    // Whatever was read is written in a form that reads back as itself.
    const std::string written = RequireTextReadsBack(*object);
    // A registered value that Clone lost or altered would show up as a difference from the text
    // written by the original.
    std::unique_ptr<CObject> copy(object->Clone());
    if (!copy || WriteObjectTextOf(*copy) != written)
        std::abort();
    // The tagged form escapes nothing, so any text the reader let in reaches its writer as it is.
    CFile tagged;
    // The XML goes to a fresh memory buffer that is discarded on return, so only the writing
    // itself is exercised.
    tagged.AttachBuffer(std::make_unique<CMemFileBuf>(), kOpenRead | kOpenWrite);
    object->WriteXml(tagged);
    return 0;
}

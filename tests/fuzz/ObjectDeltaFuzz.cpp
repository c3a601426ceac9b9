#include "FuzzTargets.h"

#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/ClassInfoList.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/dynamic/DynamicPropertyRegistry.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/IntProperty.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/PropertyArrayProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "object/properties/UintProperty.h"
#include "object/streams/MessageBuffer.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Values sent ranged and whole, text, arrays of both, and the dynamic values every object carries. Objects held by
// pointer are left out: their class travels as an index into the class list, and a class this side lacks is the
// fatal report by design (both sides run the same game).
class CFuzzDeltaRecord : public CObject {
    TATTERLY_DECLARE_CLASS(CFuzzDeltaRecord)

public:
    CFuzzDeltaRecord() { ConstructMembers(); }
    ~CFuzzDeltaRecord() override { DestroyMembers(); }

    int32_t m_Ranged = 0;
    int32_t m_Whole = 0;
    uint32_t m_Count = 0;
    float m_Rate = 0.0f;
    bool m_Open = false;
    CJString m_Label;
    CPropertyArray<int32_t> m_Numbers;
    CPropertyArray<CJString> m_Words;
};

void RegisterFuzzDeltaRecord(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CIntProperty("Ranged", TATTERLY_MEMBER(CFuzzDeltaRecord, m_Ranged), kPropertyListed, 1,
                                            nullptr, -50, 50));
    classInfo->AddProperty(
        new CIntProperty("Whole", TATTERLY_MEMBER(CFuzzDeltaRecord, m_Whole), kPropertyListed, 0, nullptr, 0, 0));
    classInfo->AddProperty(new CUintProperty("Count", TATTERLY_MEMBER(CFuzzDeltaRecord, m_Count), kPropertyListed, 3,
                                             nullptr, 0, 1000));
    classInfo->AddProperty(new CFloatProperty("Rate", TATTERLY_MEMBER(CFuzzDeltaRecord, m_Rate), kPropertyListed,
                                              0.5f, nullptr, 0.0f, 1.0f, 0.1f));
    classInfo->AddProperty(
        new CBoolProperty("Open", TATTERLY_MEMBER(CFuzzDeltaRecord, m_Open), kPropertyListed, false, nullptr));
    classInfo->AddProperty(
        new CJStringProperty("Label", TATTERLY_MEMBER(CFuzzDeltaRecord, m_Label), kPropertyListed, "", nullptr, 1));
    classInfo->AddProperty(new CPropertyArrayProperty(
        "Numbers", TATTERLY_MEMBER(CFuzzDeltaRecord, m_Numbers), "m_Numbers", true,
        new CIntProperty("Number", 0, sizeof(int32_t), kPropertyListed, 0, nullptr, -1000, 1000), kPropertyListed));
    classInfo->AddProperty(new CPropertyArrayProperty(
        "Words", TATTERLY_MEMBER(CFuzzDeltaRecord, m_Words), "m_Words", false,
        new CJStringProperty("Word", 0, sizeof(CJString), kPropertyListed, "", nullptr, 2), kPropertyListed));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CFuzzDeltaRecord, CObject, 1.0f, &RegisterFuzzDeltaRecord)

namespace {

// This source is linked into its program whole, so a registration at start-up always runs.
const bool g_FuzzDeltaClassesRegistered = [] {
    RegisterClass(&CFuzzDeltaRecord::SGetClassInfo);
    return true;
}();

// A receiver that holds values already, which the sender's "same as yours" bits keep.
void FillReceiver(CFuzzDeltaRecord& record)
{
    CMessageBuffer sent;
    CFuzzDeltaRecord source;
    source.ResetToDefaults();
    source.m_Ranged = -7;
    source.m_Whole = 123456;
    source.m_Label = "held";
    *static_cast<CJString*>(GetCommentProperty().AddDynamicValue(&source)) = "a note";
    source.WriteDelta(sent, nullptr);
    CMessageBuffer received;
    received.SetData(sent.GetData(), sent.GetLength());
    if (!record.ReadDelta(received))
        std::abort();
}

bool DeltaContainsNoCase(const std::string& haystack, const CJString& needle)
{
    const std::string name = needle.GetEightBitForm().GetText();
    if (name.empty())
        return false;
    const auto same = [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) ==
                                                  std::tolower(static_cast<unsigned char>(b)); };
    return std::search(haystack.begin(), haystack.end(), name.begin(), name.end(), same) != haystack.end();
}

// Two fatal reports are the form's answer to data only a faulty sender makes: a UTF-16 text where a property's name
// is expected (the bytes FF FE), and a class this side lacks for a dynamic value that holds an object (named by the
// value's property). Inputs that could lead to either are passed by.
bool MayReachAFatalReport(const uint8_t* data, size_t size)
{
    for (size_t i = 0; i + 1 < size; ++i)
        if (data[i] == 0xFF && data[i + 1] == 0xFE)
            return true;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const CDynamicPropertyRegistry& registry = *CFuzzDeltaRecord::SGetClassInfo()->GetDynamicPropertyRegistry();
    for (uint32_t i = 0; i < registry.GetCount(); ++i) {
        const CProperty* const property = registry.GetProperty(static_cast<int32_t>(i));
        if (dynamic_cast<const CPObjectProperty*>(property) &&
            (DeltaContainsNoCase(bytes, property->GetName()) ||
             DeltaContainsNoCase(bytes, property->GetAlternateName())))
            return true;
    }
    return false;
}

std::vector<uint8_t> SendDelta(CFuzzDeltaRecord& record, const CFuzzDeltaRecord* reference)
{
    CMessageBuffer sent;
    record.WriteDelta(sent, reference);
    return std::vector<uint8_t>(sent.GetData(), sent.GetData() + sent.GetLength());
}

// The bytes read into the record, which must then send as the same delta again.
void ReceiveAgain(const std::vector<uint8_t>& bytes, CFuzzDeltaRecord& record, const CFuzzDeltaRecord* reference)
{
    CMessageBuffer received;
    received.SetData(bytes.data(), static_cast<int32_t>(bytes.size()));
    if (!record.ReadDelta(received) || SendDelta(record, reference) != bytes)
        std::abort();
}

} // namespace

int FuzzObjectDelta(const uint8_t* data, size_t size)
{
    // The first byte chooses a fresh receiver or one that holds values.
    if (size == 0 || size > kObjectDeltaLargestInput || MayReachAFatalReport(data + 1, size - 1))
        return 0;
    const bool holdsValues = (data[0] & 1) != 0;
    CFuzzDeltaRecord record;
    record.ResetToDefaults();
    if (holdsValues)
        FillReceiver(record);
    CMessageBuffer received;
    received.SetData(data + 1, static_cast<int32_t>(size - 1));
    if (!record.ReadDelta(received))
        return 0;

    // What was read sends whole, and as a delta to the receiver it started from; each arrives as the same record.
    // Compared as the bytes they send again, since a float may arrive as a NaN, which equals nothing.
    CFuzzDeltaRecord fresh;
    fresh.ResetToDefaults();
    ReceiveAgain(SendDelta(record, nullptr), fresh, nullptr);
    CFuzzDeltaRecord reference;
    reference.ResetToDefaults();
    if (holdsValues)
        FillReceiver(reference);
    CFuzzDeltaRecord changed;
    changed.ResetToDefaults();
    if (holdsValues)
        FillReceiver(changed);
    ReceiveAgain(SendDelta(record, &reference), changed, &reference);
    return 0;
}

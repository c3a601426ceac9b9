/*
 * Feeds the input to the binary object reader and checks that whatever it accepts survives a round
 * trip. The bytes after the first go into a record at its defaults, and a refusal there just ends
 * the run. An accepted record is written to memory and read into a second record, where a refusal
 * or a difference aborts. The reads and the write must all use the same tracking choice.
 */
#include "FuzzTargets.h"

#include "core/files/FileBuf.h"
#include "core/files/FileOpenFlags.h"
#include "core/files/MemFileBuf.h"
#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/ClassInfoList.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/IntProperty.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/PClassInfoProperty.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/PropertyArrayProperty.h"
#include "object/streams/ObjectStream.h"

#include <cstdlib>
#include <memory>

namespace {

// Numbers, text, an array, an owned object of its own class and a class choice, with the dynamic values every
// object carries.
class CFuzzBinaryRecord : public CObject {
    TATTERLY_DECLARE_CLASS(CFuzzBinaryRecord)

public:
    CFuzzBinaryRecord() { ConstructMembers(); }
    // The fields still exist here, since a destructor's body runs before its members are
    // destroyed.
    ~CFuzzBinaryRecord() override { DestroyMembers(); }

    int32_t m_Int = 0;
    CJString m_Text;
    CPropertyArray<int32_t> m_Numbers;
    CObject* m_Child = nullptr;
    CClassInfo* m_Kind = nullptr;
};

void RegisterFuzzBinaryRecord(CClassInfo* classInfo)
{
    classInfo->AddProperty(
        new CIntProperty("Int", TATTERLY_MEMBER(CFuzzBinaryRecord, m_Int), kPropertyListed, 1, nullptr, -50, 50));
    classInfo->AddProperty(
        new CJStringProperty("Text", TATTERLY_MEMBER(CFuzzBinaryRecord, m_Text), kPropertyListed, "", nullptr, 1));
    // The element property describes one array entry, not a field of the record, so it takes 0 and
    // the entry's size instead of a member.
    classInfo->AddProperty(new CPropertyArrayProperty(
        "Numbers", TATTERLY_MEMBER(CFuzzBinaryRecord, m_Numbers), "m_Numbers", true,
        new CIntProperty("Number", 0, sizeof(int32_t), kPropertyListed, 0, nullptr, 0, 0), kPropertyListed));
    // The child may be of the record's own class, so an input can nest records within records.
    classInfo->AddProperty(new CPObjectProperty("Child", TATTERLY_MEMBER(CFuzzBinaryRecord, m_Child),
                                                CFuzzBinaryRecord::SGetClassInfo(), kPropertyListed, nullptr,
                                                nullptr));
    classInfo->AddProperty(new CPClassInfoProperty("Kind", TATTERLY_MEMBER(CFuzzBinaryRecord, m_Kind),
                                                   CObject::SGetClassInfo(), kPropertyListed, nullptr));
}

// The binary form of the object in a memory stream of the given tracking.
std::unique_ptr<CMemFileBuf> WriteFuzzBinary(CObject& object, bool tracked)
{
    CObjectStream stream;
    // The last argument has the opposite sense of tracked, here and in the reader.
    if (!stream.OpenMemory(std::make_unique<CMemFileBuf>(), kOpenCreate | kOpenWrite, !tracked))
        std::abort();
    object.WriteBin(stream);
    // Must come before the buffer is detached, while the stream still has it.
    stream.FinishReferences();
    uint32_t size = 0;
    const std::unique_ptr<CFileBuf> buffer = stream.DetachBuffer();
    std::unique_ptr<uint8_t[]> bytes = buffer ? buffer->DetachData(&size) : nullptr;
    // Null when the stream gave up no bytes; the caller treats that as a failure.
    return bytes ? std::make_unique<CMemFileBuf>(std::move(bytes), size) : nullptr;
}

// False means the bytes were refused; a stream that won't open is no fault of theirs and aborts.
bool ReadFuzzBinary(CObject& object, const uint8_t* data, size_t size, bool tracked)
{
    CObjectStream stream;
    if (!stream.OpenMemory(std::make_unique<CMemFileBuf>(data, static_cast<uint32_t>(size)), kOpenRead, !tracked))
        std::abort();
    return object.ReadBin(stream);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CFuzzBinaryRecord, CObject, 1.0f, &RegisterFuzzBinaryRecord)

namespace {

// This source is linked into its program whole, so a registration at start-up always runs.
const bool g_BinaryFuzzClassesRegistered = [] {
    RegisterClass(&CFuzzBinaryRecord::SGetClassInfo);
    return true;
}();

} // namespace

int FuzzObjectBinary(const uint8_t* data, size_t size)
{
    // The first byte chooses an untracked or a tracked stream.
    if (size == 0 || size > kObjectBinaryLargestInput)
        return 0;
    // Only the lowest bit counts: 0x03 gives a tracked stream, 0x02 an untracked one.
    const bool tracked = (data[0] & 1) != 0;
    CFuzzBinaryRecord record;
    record.ResetToDefaults();
    // A one-byte input is valid and reads as an empty stream.
    if (!ReadFuzzBinary(record, data + 1, size - 1, tracked))
        return 0;
    // Whatever was read writes a binary form that reads back equal.
    const std::unique_ptr<CMemFileBuf> written = WriteFuzzBinary(record, tracked);
    CFuzzBinaryRecord again;
    again.ResetToDefaults();
    // The null test comes first, because the read takes its bytes from the written buffer.
    if (!written || !ReadFuzzBinary(again, written->GetData(), written->GetSize(), tracked) || !again.IsEqual(record))
        std::abort();
    return 0;
}

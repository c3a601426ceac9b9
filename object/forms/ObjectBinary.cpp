// The binary form of CObject: a header, each property's binary value, then the class's custom data.
#include "object/classes/Object.h"

#include "core/timing/PerformanceMonitor.h"
#include "object/classes/ClassInfo.h"
#include "object/forms/ObjectFile.h"
#include "object/properties/Property.h"
#include "object/streams/ObjectReferenceTracker.h"
#include "object/streams/ObjectStream.h"

#include <cstring>

namespace {

CPerformanceMonitor g_ReadBinMonitor("CObject_ReadBin", 0, 0.0f);

// Only data of this version carries properties the reader takes.
constexpr float kBinaryVersion = 27.0f;
// Versions below this one are refused outright.
constexpr float kOldestBinaryVersion = 4.0f;
// Untracked data of this version carries one more word after the version, and then counts as the next version.
constexpr float kVersionWithExtraWord = 24.0f;

// The version and the class signature are floats stored as their four bytes.
void WriteFloatBits(CObjectStream& stream, float value)
{
    int32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    stream.WriteInt(bits);
}

bool ReadFloatBits(CObjectStream& stream, float& value)
{
    int32_t bits = 0;
    if (!stream.ReadInt(bits))
        return false;
    std::memcpy(&value, &bits, sizeof value);
    return true;
}

} // namespace

void CObject::WriteBin(CObjectStream& stream)
{
    WriteFloatBits(stream, kBinaryVersion);
    if (stream.IsTrackingReferences()) {
        CObjectReferenceTracker& tracker = stream.GetReferenceTracker();
        tracker.WriteBinaryPlaceholder();
        stream.WriteInt(static_cast<int32_t>(tracker.RecordSaved(this)));
    }
    const CClassInfo* const classInfo = GetClassInfo();
    WriteFloatBits(stream, classInfo->GetVersionSignature());
    for (int32_t i = 0; i < classInfo->GetPropertyCount(); ++i) {
        const CProperty* const property = classInfo->GetProperty(i);
        if (property->IsWrittenToBinary(stream))
            property->WriteBin(this, stream);
    }
    WriteCustomBinary(stream);
}

bool CObject::ReadBin(CObjectStream& stream)
{
    CPerformanceMonitorScope scope(g_ReadBinMonitor);
    NotifyLoadProgress();
    const CObjectNestingScope nesting(stream, this);
    if (nesting.IsTooDeep())
        return false;
    float version = 0.0f;
    if (!ReadFloatBits(stream, version))
        return false;
    if (stream.IsTrackingReferences()) {
        CObjectReferenceTracker& tracker = stream.GetReferenceTracker();
        // Only the stream's first object carries the table's position.
        if (tracker.GetMode() != CObjectReferenceTracker::kModeBinary)
            tracker.ReadBinaryTable();
        int32_t identity = 0;
        if (!stream.ReadInt(identity))
            return false;
        // An identity the table does not list is one nothing refers to.
        (void)tracker.RegisterLoaded(static_cast<uint32_t>(identity), this);
        if (version < kOldestBinaryVersion)
            return false;
    } else if (version == kVersionWithExtraWord) {
        int32_t ignored = 0;
        if (!stream.ReadInt(ignored))
            return false;
        version = kVersionWithExtraWord + 1.0f;
    } else if (version < kOldestBinaryVersion) {
        return false;
    }
    float signature = 0.0f;
    if (!ReadFloatBits(stream, signature))
        return false;
    const CClassInfo* const classInfo = GetClassInfo();
    // Data of another version or another layout of the class cannot be told apart property by property.
    if (version != kBinaryVersion || signature != classInfo->GetVersionSignature())
        return false;
    for (int32_t i = 0; i < classInfo->GetPropertyCount(); ++i) {
        const CProperty* const property = classInfo->GetProperty(i);
        if (!property->IsWrittenToBinary(stream))
            continue;
        if (!property->ReadBin(this, stream) || stream.HasFailed())
            return false;
    }
    return ReadCustomBinary(stream);
}

#pragma once

#include "core/lists/List.h"

#include <cstdint>

class CJString;
class CObject;
class CObjectStream;

// An object read from a tracked stream, under the identity it was saved with.
struct CAddressOldNew {
    uint32_t m_SavedIdentity = 0;
    CObject* m_Object = nullptr;
};

// A pointer slot to fill with the object saved under an identity once the whole stream has been read.
struct CPatchItem {
    uint32_t m_SavedIdentity = 0;
    CObject** m_Slot = nullptr;
    bool m_Done = false;
};

// The identities of objects in a tracked stream. An identity is a serial number of the stream (1 for the first
// object saved into it), never an address. The first object written puts a fixed-width placeholder line near the
// start; finishing the stream writes the table of referenced identities at its end and patches the table's position
// into the placeholder. No property kind of this system adds identities to the table, so it is written empty.
class CObjectReferenceTracker {
public:
    enum : int32_t { kModeText = 0, kModeBinary = 1, kModeNone = 2 };

    CObjectReferenceTracker() = default;
    CObjectReferenceTracker(const CObjectReferenceTracker&) = delete;
    CObjectReferenceTracker& operator=(const CObjectReferenceTracker&) = delete;

    void Start(CObjectStream* stream, uint32_t flags, bool untracked);
    bool IsActive() const { return m_Active; }
    bool IsUntracked() const { return m_Untracked; }
    int32_t GetMode() const { return m_Mode; }
    int32_t GetTablePosition() const { return m_TablePosition; }
    bool WasTableRead() const { return m_TableRead; }

    // Only the first call of a stream writes.
    void WriteTextPlaceholder();
    void WriteBinaryPlaceholder();
    // The object's identity in this stream.
    uint32_t RecordSaved(const CObject* object);
    // Remembers the object read under the identity; false (nothing remembered) for an untracked stream, or when a
    // table was read that does not list the identity.
    [[nodiscard]] bool RegisterLoaded(uint32_t savedIdentity, CObject* object);
    void AddPatch(uint32_t savedIdentity, CObject** slot);
    // The value of the first "Referenced Object List Location" line of a stream: reads the table it points at. A
    // position that leads to no table is ignored.
    void ReadTextTable(const CJString& value);
    void ReadBinaryTable();
    // Resolves the patches after a read, writes the table after a write; only while active.
    void Finish();

    uint32_t GetTableIdentityCount() const { return m_TableIdentities.GetCount(); }
    uint32_t GetTableIdentity(uint32_t index) const { return m_TableIdentities[index]; }
    uint32_t GetSavedCount() const { return m_SavedIdentities.GetCount(); }

private:
    void WriteTextTable();
    void WriteBinaryTable();
    void ResolvePatches();

    bool m_Active = false;
    int32_t m_TablePosition = -1;
    bool m_TableRead = false;
    int32_t m_Mode = kModeNone;
    uint32_t m_Flags = 0;
    CObjectStream* m_Stream = nullptr;
    bool m_Untracked = true;
    CList<CAddressOldNew> m_Loaded;
    CList<CPatchItem> m_Patches;
    CList<uint32_t> m_TableIdentities;
    CList<uint32_t> m_SavedIdentities;
};

/*
 * Carries the references between objects through one pass over a stream, from Start to Finish.
 * While writing, a placeholder goes out early and Finish appends the table and fills in its
 * position. While reading, the table is fetched ahead of the objects, objects and pointer slots
 * are collected as they are met, and Finish joins them. m_TablePosition holds the placeholder's
 * position in a written stream but the table's own in a read one.
 */
#include "object/streams/ObjectReferenceTracker.h"

#include "core/files/FileOpenFlags.h"
#include "core/strings/JString.h"
#include "object/forms/NumberText.h"
#include "object/streams/ObjectStream.h"

namespace {

const char kLocationName[] = "Referenced Object List Location";
// The placeholder's value is as wide as any real position ("0x%08X"), so the line can be overwritten in place.
constexpr uint32_t kTextPlaceholderValue = 0x00420042;
constexpr int32_t kBinaryPlaceholderValue = 42;
constexpr uint32_t kBinaryTableSignature = 0x12345678;
// Only so much of a line is looked at for the table's heading.
constexpr int kLongestTableHeading = 199;

const char* SkipBlanks(const char* text)
{
    while (*text == ' ' || *text == '\t' || *text == '\r' || *text == '\n')
        ++text;
    return text;
}

uint32_t ParseIdentity(const char* text)
{
    return static_cast<uint32_t>(ParseInt32(text, nullptr, 0));
}

} // namespace

// Also called again when the stream swaps its buffer for text in memory, so everything gathered so
// far is dropped, and pending patches go unresolved. The stream is only pointed at and must
// outlive the work up to Finish.
void CObjectReferenceTracker::Start(CObjectStream* stream, uint32_t flags, bool untracked)
{
    m_Stream = stream;
    m_Flags = flags;
    m_Untracked = untracked;
    m_Active = true;
    // -1 stands for no placeholder written and no location read yet; the placeholder writers and
    // ReadTextTable go on only while it holds.
    m_TablePosition = -1;
    m_TableRead = false;
    m_Mode = kModeNone;
    m_Loaded.RemoveAll();
    m_Patches.RemoveAll();
    m_TableIdentities.RemoveAll();
    m_SavedIdentities.RemoveAll();
}

void CObjectReferenceTracker::WriteTextPlaceholder()
{
    if (m_TablePosition != -1)
        return;
    m_Mode = kModeText;
    // Taken before the line is written, because WriteTextTable comes back to the line's first
    // character.
    m_TablePosition = m_Stream->GetPosition();
    CJString line;
    line.Format("%s=0x%08X", kLocationName, kTextPlaceholderValue);
    m_Stream->WriteLine(line);
}

void CObjectReferenceTracker::WriteBinaryPlaceholder()
{
    if (m_TablePosition != -1)
        return;
    m_Mode = kModeBinary;
    m_TablePosition = m_Stream->GetPosition();
    m_Stream->WriteInt(kBinaryPlaceholderValue);
}

uint32_t CObjectReferenceTracker::RecordSaved(const CObject*)
{
    // The count before adding, plus one: the third call gives 3, and 0 is never given out. The
    // object is not looked at, so recording it twice yields two identities.
    const uint32_t identity = m_SavedIdentities.GetCount() + 1;
    m_SavedIdentities.Add(identity);
    return identity;
}

bool CObjectReferenceTracker::RegisterLoaded(uint32_t savedIdentity, CObject* object)
{
    if (m_Untracked)
        return false;
    // Without a table every object is remembered. A table that was read but is empty lists
    // nothing, so no object is remembered and every patch ends as null.
    if (m_TableRead) {
        bool listed = false;
        for (uint32_t i = 0; i < m_TableIdentities.GetCount() && !listed; ++i)
            listed = m_TableIdentities[i] == savedIdentity;
        if (!listed)
            return false;
    }
    m_Loaded.Add(CAddressOldNew{savedIdentity, object});
    return true;
}

void CObjectReferenceTracker::AddPatch(uint32_t savedIdentity, CObject** slot)
{
    // The slot is written through only in ResolvePatches, so it must stay valid until Finish. On
    // an untracked stream it is never written.
    m_Patches.Add(CPatchItem{savedIdentity, slot, false});
}

void CObjectReferenceTracker::ReadTextTable(const CJString& value)
{
    if (m_TablePosition != -1)
        return;
    m_Mode = kModeText;
    m_TablePosition = ParseInt32(value.GetText(), nullptr, 0);
    // The table lies away from the line being read, so every way out from here on returns to this
    // position.
    const int32_t resume = m_Stream->GetPosition();
    CJString line;
    // The tests run in order, so a negative position never reaches Seek. On failure m_TableRead
    // stays false and RegisterLoaded accepts every object.
    if (m_TablePosition < 0 || !m_Stream->Seek(m_TablePosition) || !m_Stream->ReadLine(line) ||
        line.GetLength() > kLongestTableHeading) {
        m_Stream->ReturnTo(resume);
        return;
    }
    // Indentation and letter case are ignored in the heading.
    if (CJString(SkipBlanks(line.GetText())).CompareNoCase("Referenced Objects") != 0) {
        m_Stream->ReturnTo(resume);
        return;
    }
    // Set before the identities are read, so a table cut short still limits what RegisterLoaded
    // accepts.
    m_TableRead = true;
    // The "{" line, then the count, which is not trusted to size anything: the identities are counted as read.
    // At the end of the data the loop below reads nothing either.
    (void)m_Stream->ReadLine(line);
    (void)m_Stream->ReadLine(line);
    // After the count line, "0x00000001", "0x00000003" and "}" add the identities 1 and 3.
    while (m_Stream->ReadLine(line)) {
        const char* const text = SkipBlanks(line.GetText());
        if (*text == '}')
            break;
        m_TableIdentities.Add(ParseIdentity(text));
    }
    m_Stream->ReturnTo(resume);
}

void CObjectReferenceTracker::ReadBinaryTable()
{
    if (m_TableRead)
        return;
    m_Mode = kModeBinary;
    int32_t position = 0;
    if (!m_Stream->ReadInt(position))
        return;
    m_TablePosition = position;
    // Just past the position value, where the object data goes on.
    const int32_t resume = m_Stream->GetPosition();
    int32_t signature = 0;
    int32_t count = 0;
    if (position >= 0 && m_Stream->Seek(position) && m_Stream->ReadInt(signature) && m_Stream->ReadInt(count)) {
        // Four bytes per identity: a count beyond the bytes present is damage, and only what is there is read.
        for (int32_t i = 0; i < count && m_Stream->GetBytesLeft() >= 4; ++i) {
            int32_t identity = 0;
            if (!m_Stream->ReadInt(identity))
                break;
            m_TableIdentities.Add(static_cast<uint32_t>(identity));
        }
        m_TableRead = true;
    }
    m_Stream->ReturnTo(resume);
}

void CObjectReferenceTracker::Finish()
{
    if (!m_Active)
        return;
    // Cleared before any work, so a second call does nothing until the next Start.
    m_Active = false;
    if (m_Untracked)
        return;
    // The read flag decides first: a stream opened with it never writes a table. A written stream
    // that never got a placeholder is still in kModeNone and gets no table either.
    if (m_Flags & kOpenRead)
        ResolvePatches();
    else if (m_Mode == kModeText)
        WriteTextTable();
    else if (m_Mode == kModeBinary)
        WriteBinaryTable();
}

void CObjectReferenceTracker::WriteTextTable()
{
    // The position of the heading line, which is what ReadTextTable expects to find there.
    const int32_t tablePosition = m_Stream->GetPosition();
    m_Stream->WriteLine("Referenced Objects");
    m_Stream->WriteLine("{");
    m_Stream->Indent();
    CJString line;
    line.Format("%d", static_cast<int>(m_TableIdentities.GetCount()));
    m_Stream->WriteLine(line);
    for (uint32_t i = 0; i < m_TableIdentities.GetCount(); ++i) {
        line.Format("0x%08X", m_TableIdentities[i]);
        m_Stream->WriteLine(line);
    }
    m_Stream->Unindent();
    m_Stream->WriteLine("}");
    const int32_t end = m_Stream->GetPosition();
    m_Stream->ReturnTo(m_TablePosition);
    line.Format("%s=0x%08X", kLocationName, static_cast<uint32_t>(tablePosition));
    // Covers the placeholder character for character: a table at 4660 puts 0x00001234 over
    // 0x00420042. A different width would damage the text after it.
    m_Stream->WriteText(line);
    // Back behind the table, so that the position does not stay in the middle of the data.
    m_Stream->ReturnTo(end);
}

void CObjectReferenceTracker::WriteBinaryTable()
{
    const int32_t tablePosition = m_Stream->GetPosition();
    m_Stream->WriteInt(static_cast<int32_t>(kBinaryTableSignature));
    m_Stream->WriteInt(static_cast<int32_t>(m_TableIdentities.GetCount()));
    for (uint32_t i = 0; i < m_TableIdentities.GetCount(); ++i)
        m_Stream->WriteInt(static_cast<int32_t>(m_TableIdentities[i]));
    const int32_t end = m_Stream->GetPosition();
    m_Stream->ReturnTo(m_TablePosition);
    // Replaces the placeholder with an integer of the same size, so nothing after it moves.
    m_Stream->WriteInt(tablePosition);
    m_Stream->ReturnTo(end);
}

void CObjectReferenceTracker::ResolvePatches()
{
    for (uint32_t i = 0; i < m_Patches.GetCount(); ++i) {
        CPatchItem& patch = m_Patches[i];
        if (patch.m_Done)
            continue;
        CObject* found = nullptr;
        // The first object remembered under the identity wins. With 1 and 3 loaded, a patch for 3
        // gets that object, while one for 9 has its slot set to null, whatever it held before.
        for (uint32_t k = 0; k < m_Loaded.GetCount() && !found; ++k)
            if (m_Loaded[k].m_SavedIdentity == patch.m_SavedIdentity)
                found = m_Loaded[k].m_Object;
        *patch.m_Slot = found;
        patch.m_Done = true;
    }
    // Lets go of the slot addresses, whose owners may go away after the read.
    m_Patches.RemoveAll();
}

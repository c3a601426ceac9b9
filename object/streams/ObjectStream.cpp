#include "object/streams/ObjectStream.h"

#include "core/files/CurrentObjectFile.h"
#include "core/files/EditedText.h"
#include "core/files/FileBuf.h"
#include "core/files/FileOpenFlags.h"
#include "core/files/LineIndex.h"
#include "core/files/MemFileBuf.h"
#include "core/memory/CompressedBlock.h"
#include "object/streams/ObjectReferenceTracker.h"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <optional>
#include <string>
#include <utility>

namespace {

// Far beyond any players' file the game writes (one compressed block holds 64 MiB of text): a larger text is read
// from where it lies, as it is.
constexpr uint32_t kLargestTextTakenIntoMemory = 256u * 1024 * 1024;

} // namespace

CObjectStream::CObjectStream() : m_Tracker(std::make_unique<CObjectReferenceTracker>()) {}

CObjectStream::~CObjectStream()
{
    // A writer that cares whether its data was kept closes the stream itself; at the stream's end it is given up.
    [[maybe_unused]] const bool kept = CObjectStream::Close();
}

void CObjectStream::StartTracker(uint32_t flags, bool untracked)
{
    m_ReferencesFinished = false;
    m_Tracker->Start(this, flags, untracked);
}

bool CObjectStream::Open(const char* path, uint32_t flags, bool untracked)
{
    if (!CFile::Open(path, flags))
        return false;
    StartTracker(flags, untracked);
    return true;
}

bool CObjectStream::OpenMemory(std::unique_ptr<CMemFileBuf> memory, uint32_t flags, bool untracked)
{
    AttachBuffer(std::move(memory), flags);
    if (!IsOpen())
        return false;
    StartTracker(flags, untracked);
    return true;
}

void CObjectStream::FinishReferences()
{
    if (m_ReferencesFinished)
        return;
    m_ReferencesFinished = true;
    m_Tracker->Finish();
}

bool CObjectStream::Close()
{
    FinishReferences();
    return CFile::Close();
}

bool CObjectStream::IsTrackingReferences() const
{
    return !m_Tracker->IsUntracked();
}

void CObjectStream::SetError(const CJString& context, const CJString& text)
{
    m_Failed = true;
    m_ErrorContext = context;
    m_ErrorText = text;
}

void CObjectStream::SetErrorText(const CJString& text)
{
    SetError(GetCurrentObjectFileName(), text);
}

void CObjectStream::SetReadsWhatItCan(bool on)
{
    // Set before the read: the objects being read are kept from their first.
    assert(m_Nesting == 0);
    m_ReadsWhatItCan = on;
    if (on && IsOpen() && !(GetOpenFlags() & kOpenWrite) && GetPosition() == 0)
        TakeTextAsEdited();
}

void CObjectStream::TakeTextAsEdited()
{
    const uint32_t size = GetSize();
    if (size > kLargestTextTakenIntoMemory)
        return;
    std::string bytes(size, '\0');
    if (Read(bytes.data(), size) != size) {
        ReturnTo(0);
        return;
    }
    // A compressed file whose block could not be expanded whole (cut short, or written over) still holds the text
    // its stream gives before the damage.
    const std::vector<uint8_t> expanded =
        ExpandDamagedBlockAsFarAsItGoes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    // A block that expands to its whole length and still fails its check was written over somewhere: what it
    // expands to is damaged where, nothing tells.
    bool expandedWhole = false;
    if (!expanded.empty()) {
        uint32_t rawSize = 0;
        for (int i = 3; i >= 0; --i)
            rawSize = (rawSize << 8) | static_cast<uint8_t>(bytes[static_cast<size_t>(5 + i)]);
        expandedWhole = expanded.size() == rawSize;
        bytes.assign(expanded.begin(), expanded.end());
    }
    std::optional<SReadableText> readable =
        MakeEditedTextReadable(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    if (readable)
        bytes = std::move(readable->m_Bytes);
    // The text is read from memory from now on, so that every note can tell its line.
    const uint32_t flags = GetOpenFlags();
    const bool untracked = m_Tracker->IsUntracked();
    auto block = std::make_unique_for_overwrite<uint8_t[]>(std::max<size_t>(bytes.size(), 1));
    std::copy(bytes.begin(), bytes.end(), block.get());
    AttachBuffer(std::make_unique<CMemFileBuf>(std::move(block), static_cast<uint32_t>(bytes.size())), flags);
    StartTracker(flags, untracked);
    if (!expanded.empty()) {
        CJString count;
        count.AppendInt(static_cast<int32_t>(expanded.size()));
        Note(MakeNote(ELeftOut::DamagedBlock, count, CJString(expandedWhole ? "whole" : ""), 0));
    }
    if (readable && readable->m_ZeroBytes > 0) {
        CJString count;
        count.AppendInt(static_cast<int32_t>(readable->m_ZeroBytes));
        Note(MakeNote(ELeftOut::ZeroBytes, count, CJString(), readable->m_FirstZeroLine));
    }
}

int32_t CObjectStream::GetLineNumberAt(int32_t position) const
{
    const auto* const memory = dynamic_cast<const CMemFileBuf*>(GetBuffer());
    if (!memory || !memory->GetData() || position < 0)
        return 0;
    // Counted once for the text: every note asks.
    if (!m_Lines.Counts(memory->GetData(), memory->GetSize()))
        m_Lines = CLineIndex(memory->GetData(), memory->GetSize());
    return m_Lines.GetLineNumberAt(static_cast<size_t>(position));
}

void CObjectStream::NoteLeftOut(ELeftOut kind, const CJString& name)
{
    // The line just read, which the position has passed.
    NoteLeftOutAt(kind, name, std::max(GetPosition() - 1, 0));
}

void CObjectStream::NoteLeftOutAt(ELeftOut kind, const CJString& name, int32_t lineStart)
{
    // Past the notes kept only the count grows: nothing of the note is looked for.
    if (IsFullOfNotes()) {
        CountNote(kind);
        return;
    }
    Note(MakeNote(kind, name, CJString(), GetLineNumberAt(lineStart)));
}

void CObjectStream::NoteValueChanged(const CJString& text, const CJString& readAs, ELeftOut kind)
{
    if (IsFullOfNotes()) {
        CountNote(kind);
        return;
    }
    Note(MakeNote(kind, text, readAs, GetLineNumberAt(std::max(GetPosition() - 1, 0))));
}

CObjectStream::SLeftOut CObjectStream::MakeNote(ELeftOut kind, const CJString& name, const CJString& readAs,
                                                int32_t line) const
{
    SLeftOut note;
    note.m_Where = GetCurrentObjectFileName();
    note.m_Kind = kind;
    note.m_Name = name;
    note.m_ReadAs = readAs;
    note.m_Line = line;
    note.m_Within = m_ObjectsBeingRead;
    return note;
}

bool CObjectStream::IsFullOfNotes() const
{
    return m_LeftOut.size() >= kMostNotesKept;
}

void CObjectStream::CountNote(ELeftOut kind)
{
    // A number or a flag read as another value, a list's count, or a character kept that no font draws, is no entry
    // left out of its list.
    if (kind != ELeftOut::Number && kind != ELeftOut::FlagWord && kind != ELeftOut::CountDiffers &&
        kind != ELeftOut::CharacterNotDrawn)
        ++m_LeftOutCount;
}

void CObjectStream::Note(SLeftOut&& note)
{
    CountNote(note.m_Kind);
    if (IsFullOfNotes())
        return;
    // A name is noted once wherever it stands; what a line holds, once for each line. Every object open when the
    // text ends meets its end; the innermost, noted first, tells where the text stopped. The notes kept are found by
    // what tells them apart, in one step whatever their number.
    const bool onceEachLine = note.m_Kind != ELeftOut::Entry && note.m_Kind != ELeftOut::UnknownClass &&
                              note.m_Kind != ELeftOut::ClassThatDoesNotFit && note.m_Kind != ELeftOut::Property;
    std::string key(1, static_cast<char>(note.m_Kind));
    if (note.m_Kind != ELeftOut::End) {
        for (const CJString* const text : {&note.m_Name, &note.m_Where}) {
            const CJString form = text->GetEightBitForm();
            key.append(form.GetText(), static_cast<size_t>(form.GetLength()));
            key += '\0';
        }
        if (onceEachLine)
            key += std::to_string(note.m_Line);
    }
    if (m_NoteKeys.insert(std::move(key)).second)
        m_LeftOut.push_back(std::move(note));
}

uint32_t CObjectStream::GetBytesLeft() const
{
    const int32_t position = GetPosition();
    const uint32_t size = GetSize();
    if (position < 0 || static_cast<uint32_t>(position) >= size)
        return 0;
    return size - static_cast<uint32_t>(position);
}

bool ReadLengthPrefixedString(CObjectStream& stream, CJString& text)
{
    int32_t length = 0;
    if (!stream.ReadInt(length) || length < 0 || static_cast<uint32_t>(length) > stream.GetBytesLeft()) {
        errno = ERANGE;
        return false;
    }
    if (length == 0) {
        text.Empty();
        return true;
    }
    CJString read;
    char* const buffer = read.GetBufferDiscard(length);
    const uint32_t got = stream.Read(buffer, static_cast<uint32_t>(length));
    read.SetLength(static_cast<int>(got));
    if (got != static_cast<uint32_t>(length)) {
        errno = ERANGE;
        return false;
    }
    text = std::move(read);
    return true;
}

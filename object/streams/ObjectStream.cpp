#include "object/streams/ObjectStream.h"

#include "core/files/CurrentObjectFile.h"
#include "core/files/FileBuf.h"
#include "core/files/MemFileBuf.h"
#include "object/streams/ObjectReferenceTracker.h"

#include <cerrno>
#include <utility>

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

void CObjectStream::NoteLeftOut(ELeftOut kind, const CJString& name)
{
    Note(SLeftOut{GetCurrentObjectFileName(), kind, name, CJString()});
}

void CObjectStream::NoteValueChanged(const CJString& text, const CJString& readAs)
{
    Note(SLeftOut{GetCurrentObjectFileName(), ELeftOut::Number, text, readAs});
}

void CObjectStream::Note(SLeftOut&& note)
{
    // A file of nothing but unknown names notes each once, and no more of them than a report can use.
    constexpr size_t kMostNamesKept = 100;
    // A number read as another value is no entry left out of its list.
    if (note.m_Kind != ELeftOut::Number)
        ++m_LeftOutCount;
    // Every object open when the text ends meets its end; the innermost, noted first, tells where the text stopped.
    for (const SLeftOut& noted : m_LeftOut)
        if (noted.m_Kind == note.m_Kind && (note.m_Kind == ELeftOut::End || (noted.m_Name.Compare(note.m_Name) == 0 &&
                                                                            noted.m_Where.Compare(note.m_Where) == 0)))
            return;
    if (m_LeftOut.size() < kMostNamesKept)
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

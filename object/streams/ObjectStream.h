#pragma once

#include "core/files/File.h"
#include "core/strings/JString.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class CMemFileBuf;
class CObjectReferenceTracker;

// A file or memory block that object forms are written to and read from, with the state every form shares while one
// file is processed: whether identities of objects are tracked, the error state, the skip-defaults, quiet and
// write-every-property switches, and the reference tracker that writes the table of referenced objects at the end
// of a tracked file.
class CObjectStream : public CFile {
public:
    CObjectStream();
    ~CObjectStream() override;

    // Opens the file (CFile::Open) and starts the tracker; `untracked` streams carry no identities.
    [[nodiscard]] bool Open(const char* path, uint32_t flags, bool untracked);
    // Reads or writes the memory buffer, which the stream then owns; that cannot fail, and the answer is false only
    // for a null buffer.
    [[nodiscard]] bool OpenMemory(std::unique_ptr<CMemFileBuf> memory, uint32_t flags, bool untracked);
    // Writes the table of a tracked written stream, or resolves the patches of a tracked read; once only.
    void FinishReferences();
    // Finishes the references first. False when written data could not be kept.
    [[nodiscard]] bool Close() override;

    bool IsTrackingReferences() const;
    CObjectReferenceTracker& GetReferenceTracker() { return *m_Tracker; }

    // Any recorded error makes the readers stop with failure.
    void SetError(const CJString& context, const CJString& text);
    // The error with the current object file name as its context.
    void SetErrorText(const CJString& text);
    CJString GetErrorText() const { return m_ErrorText; }
    const CJString& GetErrorContext() const { return m_ErrorContext; }
    bool HasFailed() const { return m_Failed; }

    bool GetSkipDefaults() const { return m_SkipDefaults; }
    void SetSkipDefaults(bool on) { m_SkipDefaults = on; }
    // A quiet stream records what would otherwise be a fatal data-error report as its error: text from outside
    // the content (the clipboard) must not end the program.
    bool IsQuiet() const { return m_Quiet; }
    void SetQuiet(bool on) { m_Quiet = on; }
    // A stream that reads what it can (the players' file, which an older or newer build or other content may have
    // written): a name the running program does not know - an entry its list lacks, a class, a property - does not
    // fail the read. The reader notes it and goes on: a single choice takes its default, an entry of a list is left
    // out, an object of an unknown class is read as the class its place holds (what that class knows of it is kept),
    // an object of a class that does not fit is not made and its block is passed over, a property is passed over, and
    // a number's text that holds no number takes the default.
    void SetReadsPastUnknownNames(bool on) { m_ReadsPastUnknownNames = on; }
    bool ReadsPastUnknownNames() const { return m_ReadsPastUnknownNames; }
    enum class ELeftOut {
        // An entry its list lacks: a single choice takes its default, an entry of a list is left out.
        Entry,
        // A class this program lacks: its object is read as the class its place holds, where that can be made.
        UnknownClass,
        // A class that does not fit where it stands: its object is not made.
        ClassThatDoesNotFit,
        // A property the object's class lacks, passed over with its block.
        Property,
        // A number's text that is no number the member can hold, read as another value.
        Number,
        // The text ends inside the object named: what was read before the end is kept, the rest keeps its defaults.
        End,
    };
    struct SLeftOut {
        // Where it was met: the file and the properties that lead to it.
        CJString m_Where;
        ELeftOut m_Kind = ELeftOut::Entry;
        // The name, or the text a number was read from.
        CJString m_Name;
        // For a number: the value it was read as.
        CJString m_ReadAs;
    };
    void NoteLeftOut(ELeftOut kind, const CJString& name);
    // A number's text that is no number the member can hold, read as the value given.
    void NoteValueChanged(const CJString& text, const CJString& readAs);
    // Every name noted so far, each once; past the first hundred only the count grows.
    const std::vector<SLeftOut>& GetLeftOut() const { return m_LeftOut; }
    // How many times a name was noted as left out, repeats counted: a reader that sees the count move while it read
    // one value knows that value was left out. Numbers read as other values do not count.
    uint32_t GetLeftOutCount() const { return m_LeftOutCount; }
    // A name that says what its whole object stands for (a purchase's upgrade) was not known: the object being read
    // is left out by whoever holds it, which takes the mark as the object's read ends.
    void LeaveOutObjectBeingRead() { m_ObjectLeftOut = true; }
    bool TakeObjectLeftOut() { return std::exchange(m_ObjectLeftOut, false); }

    bool GetWriteEveryProperty() const { return m_WriteEveryProperty; }
    void SetWriteEveryProperty(bool on) { m_WriteEveryProperty = on; }

    // Bytes from the position to the end: the most that counts read from the stream can stand for.
    uint32_t GetBytesLeft() const;

    // Objects read inside one another. The readers go no deeper than this, far deeper than any content nests, so
    // that damaged data cannot run the stack out. Enter answers false past it; every enter is matched by a leave.
    static constexpr int32_t kDeepestNesting = 256;
    bool EnterNestedObject() { return ++m_Nesting <= kDeepestNesting; }
    void LeaveNestedObject() { --m_Nesting; }

private:
    void StartTracker(uint32_t flags, bool untracked);
    void Note(SLeftOut&& note);

    std::unique_ptr<CObjectReferenceTracker> m_Tracker;
    bool m_ReferencesFinished = true;
    bool m_SkipDefaults = false;
    bool m_Quiet = false;
    bool m_Failed = false;
    CJString m_ErrorContext;
    CJString m_ErrorText;
    bool m_WriteEveryProperty = false;
    bool m_ReadsPastUnknownNames = false;
    std::vector<SLeftOut> m_LeftOut;
    uint32_t m_LeftOutCount = 0;
    bool m_ObjectLeftOut = false;
    int32_t m_Nesting = 0;
};

// One level of object nesting on the stream while it lives.
class CObjectNestingScope {
public:
    explicit CObjectNestingScope(CObjectStream& stream) : m_Stream(stream), m_TooDeep(!stream.EnterNestedObject()) {}
    ~CObjectNestingScope() { m_Stream.LeaveNestedObject(); }
    CObjectNestingScope(const CObjectNestingScope&) = delete;
    CObjectNestingScope& operator=(const CObjectNestingScope&) = delete;

    bool IsTooDeep() const { return m_TooDeep; }

private:
    CObjectStream& m_Stream;
    const bool m_TooDeep;
};

// A 4-byte length and that many characters. A length beyond the bytes left in the stream sets errno to ERANGE,
// leaves the text as it was and answers false.
[[nodiscard]] bool ReadLengthPrefixedString(CObjectStream& stream, CJString& text);

#pragma once

#include "core/files/File.h"
#include "core/files/LineIndex.h"
#include "core/strings/JString.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

class CMemFileBuf;
class CObject;
class CObjectReferenceTracker;
class CProperty;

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
    // A stream that reads what it can (the players' file, which an older or newer build, other content, a text editor,
    // a hand merge or a sync tool may have written): nothing it meets fails the read, and nothing is dropped or changed
    // without a note. Turned on as the stream is opened for reading, it takes the whole text into memory as the
    // reader reads it: a compressed block that cannot be expanded whole as far as it expands, the text after a UTF-8
    // or UTF-16 mark (or UTF-8 without one) as 8-bit text, zero bytes taken out. The reader then passes over
    // blank lines and blanks at a line's end, and notes what it cannot use: a single choice of an unknown entry takes
    // its default, an entry of a list is left out, an object of an unknown class is read as the class its place holds
    // (what that class knows of it is kept), an object of a class that does not fit is not made and its block is
    // passed over, a property is passed over, a number's text that holds no number takes the default, a flag written
    // as a word is read as what the word says, a line it cannot place is passed over, a property given twice takes
    // the later value, a text too long is left out, and the text after the outermost object's end is not read. A
    // brace missing or one too many is read by the one rule of every block (object/forms/EditedBlock.h); lines of
    // the outermost object above its first line, and entries of a list outside its block, are read after the
    // entries of the block; blanks around "=" and an opening brace at the end of the line that names its block are
    // read as a formatter means them.
    void SetReadsWhatItCan(bool on);
    bool ReadsWhatItCan() const { return m_ReadsWhatItCan; }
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
        // A flag written as a word ("true", "no"), read as the flag the word means.
        FlagWord,
        // The text ends inside the object named: what was read before the end is kept, the rest keeps its defaults.
        End,
        // A line the reader cannot place (no name and value, text after a brace, a line between an array's
        // elements): passed over. The name is the line's text.
        Line,
        // A property given a second time in one object: the later value is read in place of the first.
        Repeated,
        // A closing brace with more lines of the object it closed after it: passed over, and the object read on.
        StrayBrace,
        // A text longer than the property reads: left out, and the property keeps its default.
        TooLong,
        // Zero bytes in the text (a disk or a copy that wrote nothing there): taken out. The name is their count.
        ZeroBytes,
        // Text after the end of the outermost object (a second copy appended, say): not read.
        AfterEnd,
        // A compressed file whose block is cut short or damaged: the text its stream gives before the damage is read.
        // The name is how many characters that is; read as "whole" when the block expands to its whole length and
        // fails only its check, which leaves where the damage lies unknown.
        DamagedBlock,
        // A text with blanks after it, which a text editor may have left: read without them. The name is the text.
        Blanks,
        // A block without its closing brace: a line that stands less deep than the block's own lines and belongs to
        // an object around it ends it. The name is the class of the object ended.
        MissingBrace,
        // A list holding another number of entries than its count says (an entry given twice by a hand merge, or
        // one taken out): every entry is read as it stands. The name is how many it holds, read as its count.
        CountDiffers,
        // An opening brace that opens nothing (a lone "{", or one more level of braces): passed over, and the lines
        // after it read as the block's own. The name is the class of the object, or the list, it stands in.
        OpeningBrace,
        // The lines of an entry of a list without its first ones (its class's line and opening brace, which a merge
        // may lose): read as an entry of the class the list holds. The name is that class.
        EntryWithoutItsStart,
        // An entry of a list that stands outside the list's block (above it, or above the first line of the
        // text): read after the entries of the block. The name is the list's.
        EntryOutsideItsList,
        // A text holding a character that no font of the game draws (an emoji): kept as written. The name is the
        // text, read as the character's code ("U+1F600").
        CharacterNotDrawn,
    };
    struct SLeftOut {
        // Where it was met: the file and the properties that lead to it.
        CJString m_Where;
        ELeftOut m_Kind = ELeftOut::Entry;
        // The name, or the text a number was read from.
        CJString m_Name;
        // For a number: the value it was read as.
        CJString m_ReadAs;
        // The line of the text it was met on, counted from 1; 0 when the stream cannot tell.
        int32_t m_Line = 0;
        // The objects being read when it was met, the outermost first; only compared with objects kept after the
        // read (which the stream's reader owns), never followed.
        std::vector<const CObject*> m_Within;
    };
    void NoteLeftOut(ELeftOut kind, const CJString& name);
    // The same, met on the line that starts at `lineStart` (a position as GetPosition gives it).
    void NoteLeftOutAt(ELeftOut kind, const CJString& name, int32_t lineStart);
    // A number's text that is no number the member can hold, read as the value given.
    void NoteValueChanged(const CJString& text, const CJString& readAs, ELeftOut kind = ELeftOut::Number);
    // Every name noted so far, each once; past the first hundred only the count grows.
    const std::vector<SLeftOut>& GetLeftOut() const { return m_LeftOut; }
    // How many times a name was noted as left out, repeats counted: a reader that sees the count move while it read
    // one value knows that value was left out. Numbers and flags read as other values, and lists read with another
    // count, do not count.
    uint32_t GetLeftOutCount() const { return m_LeftOutCount; }
    // A name that says what its whole object stands for (a purchase's upgrade) was not known: the object being read
    // is left out by whoever holds it, which takes the mark as the object's read ends.
    void LeaveOutObjectBeingRead() { m_ObjectLeftOut = true; }
    bool TakeObjectLeftOut() { return std::exchange(m_ObjectLeftOut, false); }
    // The object whose block a stream that reads what it can closed last, kept by its holder: the reader of the next
    // line takes it, and reads on into it when that line is one of its own after a closing brace too many. An object
    // let go after its read is forgotten first.
    void SetLastClosed(CObject* object)
    {
        m_LastClosed = object;
        m_LastClosedAt = std::max(GetPosition() - 1, 0);
    }
    CObject* TakeLastClosed() { return std::exchange(m_LastClosed, nullptr); }
    void ForgetLastClosed()
    {
        m_LastClosed = nullptr;
        m_ReadByNameOf = nullptr;
    }
    // A position on the closing line of the object closed last.
    int32_t GetLastClosedAt() const { return m_LastClosedAt; }
    // The properties an object read by their own names before its block ended, kept for the object whose block
    // ended last: a line after its closing brace reads on into it only where the object has not read that line's
    // property, since a merge that lost the next object's first lines leaves lines it has read already.
    void SetReadByName(const CObject* object, std::vector<const CProperty*> properties)
    {
        m_ReadByNameOf = object;
        m_ReadByName = std::move(properties);
    }
    // What the object read by name, when its block ended last; empty otherwise.
    std::vector<const CProperty*> GetReadByName(const CObject* object) const
    {
        return object == m_ReadByNameOf ? m_ReadByName : std::vector<const CProperty*>();
    }
    // The line of the text that holds the position, counted from 1; 0 when the text is not in memory.
    int32_t GetLineNumberAt(int32_t position) const;

    bool GetWriteEveryProperty() const { return m_WriteEveryProperty; }
    void SetWriteEveryProperty(bool on) { m_WriteEveryProperty = on; }

    // Bytes from the position to the end: the most that counts read from the stream can stand for.
    uint32_t GetBytesLeft() const;

    // Objects read inside one another. The readers go no deeper than this, far deeper than any content nests, so
    // that damaged data cannot run the stack out. Enter answers false past it; every enter is matched by a leave.
    static constexpr int32_t kDeepestNesting = 256;
    bool EnterNestedObject(const CObject* object)
    {
        // Only a stream that reads what it can keeps the objects, for its notes: other reads pay nothing for them.
        if (m_ReadsWhatItCan)
            m_ObjectsBeingRead.push_back(object);
        return ++m_Nesting <= kDeepestNesting;
    }
    void LeaveNestedObject()
    {
        if (m_ReadsWhatItCan)
            m_ObjectsBeingRead.pop_back();
        --m_Nesting;
    }
    // For a stream that reads what it can: the objects being read, the outermost first.
    const std::vector<const CObject*>& GetObjectsBeingRead() const { return m_ObjectsBeingRead; }

private:
    void StartTracker(uint32_t flags, bool untracked);
    // A note of what is met where the reader stands: the file and properties, and the objects being read.
    SLeftOut MakeNote(ELeftOut kind, const CJString& name, const CJString& readAs, int32_t line) const;
    // Counts the note, and keeps it unless it was kept already or the notes kept are as many as a report can use.
    void Note(SLeftOut&& note);
    // A file of nothing but unknown names notes each once, and no more of them than a report can use.
    static constexpr size_t kMostNotesKept = 100;
    bool IsFullOfNotes() const;
    void CountNote(ELeftOut kind);
    // Reads the whole text into memory as the reader of edited text reads it (see SetReadsWhatItCan).
    void TakeTextAsEdited();

    std::unique_ptr<CObjectReferenceTracker> m_Tracker;
    bool m_ReferencesFinished = true;
    bool m_SkipDefaults = false;
    bool m_Quiet = false;
    bool m_Failed = false;
    CJString m_ErrorContext;
    CJString m_ErrorText;
    bool m_WriteEveryProperty = false;
    bool m_ReadsWhatItCan = false;
    std::vector<SLeftOut> m_LeftOut;
    // What tells each note kept from the others.
    std::unordered_set<std::string> m_NoteKeys;
    uint32_t m_LeftOutCount = 0;
    bool m_ObjectLeftOut = false;
    CObject* m_LastClosed = nullptr;
    int32_t m_LastClosedAt = 0;
    const CObject* m_ReadByNameOf = nullptr;
    std::vector<const CProperty*> m_ReadByName;
    int32_t m_Nesting = 0;
    // The objects being read, the outermost first (kept while the stream reads what it can).
    std::vector<const CObject*> m_ObjectsBeingRead;
    // The lines of the text in memory, counted at the first note.
    mutable CLineIndex m_Lines;
};

// One level of object nesting on the stream while it lives.
class CObjectNestingScope {
public:
    CObjectNestingScope(CObjectStream& stream, const CObject* object)
        : m_Stream(stream), m_TooDeep(!stream.EnterNestedObject(object))
    {
    }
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

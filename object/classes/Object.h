#pragma once

#include "object/pointers/Subscriber.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class CClassInfo;
class CDynamicPropertyRegistry;
class CDynamicPropertyValues;
class CFile;
class CGenericTypedCObjectPointer;
class CJString;
class CMessageBuffer;
class CObjectEditor;
class CObjectStream;
class CObjectVisitor;
class CProperty;

// The root of every reflected class. A class describes its persistent members to its class-info record as a list
// of properties, and everything generic about an object runs over that list: constructing and destroying those
// members, copying, comparing, resetting, preloading, visiting, and the text form.
//
// A reflected class X derives from CObject (as its first base, so the object's address is the CObject's), declares
// itself with TATTERLY_DECLARE_CLASS(X) and builds its record with TATTERLY_IMPLEMENT_CLASS (object/classes/NormalClassInfo.h).
// Its constructor calls ConstructMembers() and its destructor DestroyMembers(): each level then builds and releases
// exactly the members its own class registered, since GetClassInfo answers that level's class while its constructor
// and destructor run.
//
// Members have one owner each. Members with a C++ lifetime of their own (a CJString) are built and released by C++;
// the properties build and release only what C++ does not (owned pointers, arrays of properties, dynamic values).
class CObject : public CSubscriber {
public:
    CObject();
    ~CObject() override;
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;

    static CClassInfo* SGetClassInfo();
    virtual CClassInfo* GetClassInfo() const;

    // Hooks of the object editor; the base does nothing.
    virtual void AddCustomEditors(CObjectEditor* editor);
    virtual void OnPropertyEdited(CProperty* property, CObjectEditor* editor);
    virtual void AddEditorButtons(CObjectEditor* editor);
    virtual void OnEditorClosed();
    // Whether the editor may show the object on one row; `option` receives the row's option word.
    virtual bool CanEditInline(int32_t* option);

    // Each property's preload, in list order.
    virtual void Preload();
    virtual bool Visit(CObjectVisitor& visitor);
    // Open flags added to every save of the object.
    virtual uint32_t GetSaveFlags();
    virtual void WriteCustomProperties(CObjectStream& stream);
    virtual bool UseIndentation();
    virtual bool UsesReferenceTable();
    // True makes the text form leave out every property that holds its default, in this object and in everything
    // nested in it.
    virtual bool SkipDefaults();
    // Receives each property line of the text form that no property of the class claims. An override passes the
    // names it does not handle to the base, which sets dynamic properties and skips unknown names with their blocks.
    virtual void ReadCustomProperties(const CJString& name, const CJString& value, CObjectStream& stream);
    // Written inside the object's element of the tagged form, after its properties.
    virtual void WriteCustomXml(CFile& file);
    virtual void WriteCustomBinary(CObjectStream& stream);
    // True when the custom data was read; the base reads nothing.
    [[nodiscard]] virtual bool ReadCustomBinary(CObjectStream& stream);
    // The delta form (object/forms/ObjectDelta.cpp): per property one bit telling that it equals the reference's, and
    // the value where it does not. Without a reference every value is sent.
    virtual void WriteDelta(CMessageBuffer& buffer, const CObject* reference);
    // False when the buffer ran out or held what this object cannot take; the object may then be half read.
    [[nodiscard]] virtual bool ReadDelta(CMessageBuffer& buffer);
    virtual void BeforeRead();
    // Called after a successful read. `handle` names the slot that holds the object, or is null when the reader
    // has none to offer; an object may replace itself through it.
    virtual void AfterRead(CGenericTypedCObjectPointer* handle);
    virtual void BeforeWrite();
    // Each property's reset, then the dynamic properties that every object of the class carries.
    virtual void ResetToDefaults();
    // Copies the properties of the nearest class that both objects share and resets the rest of this object's.
    virtual void CopyFrom(const CObject& source);
    // Bytes the object holds, for memory reports.
    virtual int32_t GetObjectSize();
    // The class's display name (with `remove` taken out, see CClassInfo::GetDisplayName) and the values of the
    // first two listed properties, each followed by a blank.
    virtual void GetDescription(CJString& out, const char* remove);

    // The members of the class that GetClassInfo answers now, beyond those its parent registered.
    void ConstructMembers();
    void DestroyMembers();

    // A new object of the same class holding a copy of this one; null when the class cannot create objects.
    CObject* Clone(int32_t creationA = 0, int32_t creationB = -1) const;
    bool IsKindOf(const CClassInfo* classInfo) const;
    // Same class and every property equal.
    bool IsEqual(const CObject& other) const;
    bool IsNotEqual(const CObject& other) const { return !IsEqual(other); }
    bool AreAllPropertiesDefault() const;

    // Dynamic values: the record is made on first write and owned by the object.
    CDynamicPropertyRegistry* GetDynamicPropertyRegistry() const;
    CDynamicPropertyValues* GetDynamicValues() const { return m_DynamicValues; }
    CDynamicPropertyValues& EnsureDynamicValues();
    void FreeDynamicValues();
    bool HasDynamicValue(const CProperty* property) const;
    // The value block of the property, or null when the object holds no value for it.
    void* GetDynamicValueOffset(const CProperty* property) const;
    // Gives every dynamic property that the class always carries a default value when the object has none.
    void ResetDynamicProperties();

    // The text form (object/forms/ObjectText.cpp). With the header the class-name line and the braces are written too.
    void WriteAscii(CObjectStream& stream, bool withHeader);
    // Reads into the object as it is. In inline mode the object's lines stand in its holder's block without braces
    // of their own: the read ends, without taking the line, at the holder's "}", at a name the class does not know,
    // or where the object's first property comes round again (the next object of a flat list).
    [[nodiscard]] bool ReadAsciiNoReset(CObjectStream& stream, bool inlineMode);
    // Whether the text form's lines of that name are the object's: a property's own, or one it claims.
    bool KnowsAsciiLine(std::string_view name) const;
    // For a stream that reads what it can, at a line (of that name, starting at `lineStart`) that the reader of the
    // text around the object does not know, right after the object's closing brace: when the line is one of the
    // object's own, the brace was one too many. It is noted, and the object is read on from that line to its own
    // closing brace; the answer is then true.
    // A line of a property the object read already before that brace is no line of its own: the brace stands.
    bool ReadAsciiOnAfterStrayBrace(CObjectStream& stream, std::string_view name, int32_t lineStart);
    // For a stream that reads what it can: reads the object's lines from the stream's position to its closing brace,
    // where its opening brace stood at the end of the line before (as a formatter leaves it) or is lost with its
    // class's line (as a merge may leave it).
    [[nodiscard]] bool ReadAsciiBody(CObjectStream& stream);
    // Resets the object and reads it. A stream that reads what it can first passes over any lines before the
    // object's class name or its block, and afterwards reads on where a closing brace too many ended the object,
    // noting what follows its end.
    [[nodiscard]] bool ReadAscii(CObjectStream& stream);
    // Reads the file into this object; a file that cannot be opened resets the object and answers false.
    [[nodiscard]] bool LoadFromFile(const char* path, uint32_t flags);
    // Writes the object unless the file already holds exactly these bytes (or, with kOpenCompressed in the flags,
    // always). False when the path may not be written or any step of the write failed; the old file is then kept.
    [[nodiscard]] bool SaveToFile(const char* path, uint32_t flags);
    // The text form with its header in a new buffer of `size` bytes.
    std::unique_ptr<uint8_t[]> WriteToMemory(uint32_t& size);

    // The binary form (object/forms/ObjectBinary.cpp): a version, the class's version signature and each property's
    // binary value. The reader refuses, without a message, data of another version or of another layout of the
    // class (a different signature), and data that ends early.
    void WriteBin(CObjectStream& stream);
    [[nodiscard]] bool ReadBin(CObjectStream& stream);
    // The tagged form (object/forms/ObjectXml.cpp), which looks like XML and has no reader.
    void WriteXml(CFile& file);

private:
    enum class EAsciiBlock {
        // From the class-name line or the opening brace to the closing brace.
        Braced,
        // The object's lines in its holder's block.
        Inline,
        // From the line after a closing brace too many to the object's own closing brace.
        ReadOn,
        // From the line after the opening brace, which the line before held or lost, to the closing brace.
        Body,
        // One line of the object's own (and what it opens) that stands outside its block.
        OneLine,
    };
    [[nodiscard]] bool ReadAsciiBlock(CObjectStream& stream, EAsciiBlock block);
    // A stream that reads what it can: passes over the lines before the object's class name or block, noting each
    // but the object's own, whose places it gives in `linesAbove`; false when the text holds neither.
    [[nodiscard]] bool FindAsciiStart(CObjectStream& stream, std::vector<int32_t>& linesAbove);
    // A stream that reads what it can, after the object's closing brace: reads on where the brace was one too many,
    // and notes any other text that follows.
    void ReadAsciiAfterItsEnd(CObjectStream& stream);

    static void RegisterProperties(CClassInfo* classInfo);
    // The class's registry handed in by a caller that already asked for the class.
    void ResetDynamicProperties(const CDynamicPropertyRegistry& registry);

    CDynamicPropertyValues* m_DynamicValues = nullptr;
};

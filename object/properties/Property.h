#pragma once

#include "core/memory/SmallBlockPool.h"
#include "core/strings/FoldedText.h"
#include "core/strings/JString.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

class CClassInfo;
class CFile;
class CLineValue;
class CMessageBuffer;
class CObject;
class CObjectStream;
class CObjectVisitor;

// The byte offset of a member inside a reflected class. Reflected classes are polymorphic, which makes offsetof
// "conditionally supported"; the compilers this system is built with support it for classes without virtual bases,
// which reflected classes never have.
#define TATTERLY_MEMBER_OFFSET(Class, member)                                                                    \
    ([]() {                                                                                                      \
        _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"") return           \
            static_cast<int32_t>(offsetof(Class, member));                                                       \
        _Pragma("GCC diagnostic pop")                                                                            \
    }())
// The offset and the size of a member: the two arguments every property constructor takes for its member.
#define TATTERLY_MEMBER(Class, member)                                                                           \
    TATTERLY_MEMBER_OFFSET(Class, member), static_cast<int32_t>(sizeof(Class::member))

// A member function of a reflected class that takes a member's new value, as the properties call it: registrars
// pass &CMyClass::OnWidthChanged through this. Only object members have callbacks, never dynamic value blocks.
template <class Class, class Value>
auto AsChangeCallback(void (Class::*callback)(Value)) -> void (CObject::*)(Value)
{
    return static_cast<void (CObject::*)(Value)>(callback);
}

// Who sees a property (the visibility kind). Stored in registrations, so the values never change.
enum : int32_t {
    kPropertyHidden = 0,
    kPropertyListed = 1,
    kPropertyListedToo = 2,
    kPropertyReadOnly = 3,
    // Listed only while the game's options (object/services/GameOptionsService.h) have "Corvane Only Property" on.
    kPropertyCorvaneOnly = 4,
    // Never listed and never saved.
    kPropertyDebug = 5,
};

// The description of one persistent member of a reflected class: where the member lies in an object, how big a
// value is, under which name and category it is shown and saved, who sees it, and how a value is copied, compared,
// reset, written and read. One property serves every object of its class and never holds a value itself: each
// operation receives the object (or a dynamic value block, which stands in for an object) and finds the member at
// the property's offset from it.
//
// Construct and Destroy work on raw storage: value blocks of dynamic properties and elements of arrays. Members of
// objects are built and released through ConstructMember and DestroyMember, which kinds whose members C++ already
// builds and releases (strings) leave alone.
class CProperty : public CPooledClassBase {
public:
    // `displayName` is "Category/Name" or "Name"; `units` may be null.
    CProperty(const char* displayName, const char* units, int32_t memberOffset, int32_t valueSize, int32_t kind);
    // Copies every field; the strings are shared.
    CProperty(const CProperty& other);
    CProperty& operator=(const CProperty&) = delete;
    virtual ~CProperty();

    // Options registrars set on the property they added last.
    void SetDescription(const char* help) { m_Help = help ? help : ""; }
    void SetWriteWhenEmpty(bool on) { m_WriteWhenEmpty = on; }
    void SetSkipWhenDefault(bool on) { m_SkipDefault = on; }
    void SetAlternateName(const char* name)
    {
        m_AlternateName = name ? name : "";
        m_AlternateNameLength = m_AlternateName.GetLength();
    }
    void SetInlineRow(bool on) { m_InlineRow = on; }
    void SetUnits(const char* units) { m_Units = units ? units : ""; }
    void SetMemberName(const char* name) { m_MemberName = name ? name : ""; }
    void SetCreationArguments(int32_t creationA, int32_t creationB);
    // Values that are derived at run time (caches kept on an object) are written in neither form.
    void SetSavedForms(bool inText, bool inBinary)
    {
        m_SavedInText = inText;
        m_SavedInBinary = inBinary;
    }

    const char* GetName() const { return m_Name.GetText(); }
    const CJString& GetNameString() const { return m_Name; }
    const char* GetCategory() const { return m_Category.GetText(); }
    const CJString& GetHelp() const { return m_Help; }
    const CJString& GetAlternateName() const { return m_AlternateName; }
    const CJString& GetUnits() const { return m_Units; }
    const CJString& GetMemberName() const { return m_MemberName; }
    // Whether the line name is the property's name or its alternate name, without case.
    bool HasName(const CJString& name) const;
    bool HasName(std::string_view name) const;
    // The same for each name alone: a reader looks for a line's property by every name before any alternate.
    bool IsNamed(std::string_view name) const
    {
        return IsSameFolded(name, std::string_view(m_Name.GetText(), static_cast<size_t>(m_NameLength)));
    }
    bool HasAlternateName(std::string_view name) const
    {
        return m_AlternateNameLength > 0 &&
               IsSameFolded(name, std::string_view(m_AlternateName.GetText(),
                                                   static_cast<size_t>(m_AlternateNameLength)));
    }
    // What the editor does with the property: kind 4 asks the game (1 or 0), kind 5 is 0, others are themselves.
    int32_t GetVisibility() const;
    int32_t GetKind() const { return m_Kind; }
    bool IsListed() const { return GetVisibility() != kPropertyHidden; }
    int32_t GetMemberOffset() const { return m_MemberOffset; }
    int32_t GetValueSize() const { return m_ValueSize; }
    int32_t GetCopySize() const { return m_CopySize; }
    bool GetWriteWhenEmpty() const { return m_WriteWhenEmpty; }
    bool GetSkipWhenDefault() const { return m_SkipDefault; }
    bool IsSavedInText() const { return m_SavedInText; }
    bool IsSavedInBinary() const { return m_SavedInBinary; }
    bool IsWrittenToUntracked() const { return m_WrittenToUntracked; }
    bool IsWrittenToTracked() const { return m_WrittenToTracked; }
    bool IsInlineRow() const { return m_InlineRow; }
    int32_t GetCreationArgumentA() const { return m_CreationA; }
    int32_t GetCreationArgumentB() const { return m_CreationB; }

    // Whether the text form writes this property of the object to the stream now (saved in text, flags for the
    // stream's tracking, a name, ShouldWrite and the default rules).
    bool IsWrittenToText(const void* object, const CObjectStream& stream) const;
    // Whether the binary form writes and reads this property in the stream: saved in binary and the flag for the
    // stream's tracking; names and defaults play no part.
    bool IsWrittenToBinary(const CObjectStream& stream) const;

    // Dynamic properties: registered with a class, carried by any object of it in a value block of its own.
    void AddToClass(CClassInfo* classInfo, int32_t registryKind);
    bool HasDynamicValue(const CObject* object) const;
    bool IsDynamicValueSet(const CObject* object) const { return HasDynamicValue(object); }
    // The object's value block for this property, made (and constructed) when it has none; the block stands in for
    // an object in the value operations. AddDefaultDynamicValue also resets a new block.
    void* AddDynamicValue(CObject* object) const;
    void* AddDefaultDynamicValue(CObject* object) const;

    virtual CProperty* Clone() const = 0;
    // True for kinds whose value is one self-contained member, which C++ makes and unmakes with the object: an
    // object's making and unmaking passes these kinds by.
    virtual bool IsPlainValue() const = 0;
    // Copies the value of the source's member (found through the source property) into the destination; kinds with
    // a change callback hand the value to it instead.
    virtual void Copy(void* destination, const void* source, const CProperty& sourceProperty) const = 0;
    virtual bool Compare(const void* a, const void* b, const CProperty& propertyOfB) const = 0;
    virtual void Construct(void* object) const;
    virtual void Destroy(void* object) const;
    virtual void ConstructMember(void* object) const;
    virtual void DestroyMember(void* object) const;
    // The default value, stored without the change callback.
    virtual void Reset(void* object) const = 0;
    // Passes the after-read notice to the objects the member holds.
    virtual void AfterRead(void* object, bool withHandle) const;
    // The text after the "=" of the member's line.
    virtual void ToText(const void* object, CJString& out) const = 0;
    // `stream` is null when the text does not come from a file (the editor, the clipboard).
    virtual void FromText(void* object, const CJString& text, CObjectStream* stream) const = 0;
    // One Name=Value line of the text form (`lineName` may be null; it views the line being read); `position` is
    // where the line starts. Kinds that read blocks of lines override it; the base hands the value to FromText.
    virtual void ReadLine(void* object, const std::string_view* lineName, const CLineValue& value,
                          CObjectStream* stream, int32_t position) const;
    // Whether the value is a text, every character of which was written by someone: a reader of edited text that
    // passes over the blanks after it notes that it did.
    virtual bool IsText() const { return false; }
    // False when the value need not be written at all.
    virtual bool ShouldWrite(const void* object) const;
    virtual bool IsDefault(const void* object) const;
    // The name and "=".
    virtual void WriteName(const void* object, CFile& file) const;
    // The rest of the line and its end; kinds whose values span lines write those lines too.
    virtual void WriteText(const void* object, CFile& file) const;
    // The element of the tagged form: the open tag of the name, WriteXmlValue and the close tag, then a line end.
    virtual void WriteXml(const void* object, CFile& file) const;
    // The value inside the element, without a line end; the base writes ToText unescaped.
    virtual void WriteXmlValue(const void* object, CFile& file) const;
    virtual void WriteBin(const void* object, CObjectStream& stream) const = 0;
    // False when the stream holds no valid value.
    [[nodiscard]] virtual bool ReadBin(void* object, CObjectStream& stream) const = 0;
    // The value as the delta form sends it, against the reference's member (`reference` may be null: no
    // reference). The base sends nothing.
    virtual void WriteDelta(const void* object, CMessageBuffer& buffer, const void* reference) const;
    // Data this property cannot take marks the buffer failed. The base reads nothing.
    virtual void ReadDelta(void* object, CMessageBuffer& buffer) const;
    // The mask of a bit property; 0 for other kinds.
    virtual uint32_t GetBitMask() const;
    // False when the property cannot be registered with the class as it stands.
    virtual bool CheckRegistration(CClassInfo* classInfo);
    // Whether a line whose name no property of the class carries belongs to this property.
    virtual bool AcceptsName(const CJString& name) const;
    virtual void Preload(void* object) const;
    virtual void Visit(void* object, CObjectVisitor& visitor) const;
    // A value block of the value size from the pool; the creation arguments are not used.
    virtual void* AllocValue(int32_t creationA, int32_t creationB) const;
    virtual void FreeValue(void* block) const;
    // Storage for `count` values (null for 0); kinds with members C++ must build override both.
    virtual void* AllocArray(int32_t count) const;
    virtual void FreeArray(void* storage, int32_t count) const;
    // Moves `count` values of the copy size as their bytes (the two runs may overlap): elements of arrays are
    // relocated this way, never through their copy constructor, so no kind can ask for another way.
    void CopyBytes(void* destinationMember, const void* sourceMember, int32_t count = 1) const;

    // The member of an object (or value block).
    void* MemberOf(void* object) const { return static_cast<char*>(object) + m_MemberOffset; }
    const void* MemberOf(const void* object) const { return static_cast<const char*>(object) + m_MemberOffset; }
    template <class T>
    T& MemberAs(void* object) const
    {
        return *static_cast<T*>(MemberOf(object));
    }
    template <class T>
    const T& MemberAs(const void* object) const
    {
        return *static_cast<const T*>(MemberOf(object));
    }

protected:
    // Kinds whose copy size differs from their value size (the array record) set it at construction.
    void SetCopySize(int32_t size) { m_CopySize = size; }
    // The object a change callback is called on. Only object members have callbacks, never value blocks.
    static CObject* AsObject(void* object) { return static_cast<CObject*>(object); }

private:
    // The flag for the stream's tracking: written to tracked streams, or to untracked ones.
    bool IsWrittenToStreamKind(const CObjectStream& stream) const;

    bool m_WriteWhenEmpty = true;
    bool m_SkipDefault = false;
    CJString m_Name;
    CJString m_Help;
    CJString m_Category;
    int32_t m_MemberOffset;
    int32_t m_ValueSize;
    bool m_SavedInText = true;
    bool m_SavedInBinary = true;
    bool m_WrittenToUntracked = true;
    bool m_WrittenToTracked = true;
    int32_t m_CopySize;
    CJString m_MemberName;
    int32_t m_CreationA = 0;
    int32_t m_CreationB = 0;
    int32_t m_Kind;
    CJString m_AlternateName;
    // The names' lengths, kept as the names are set (both are 8-bit text).
    int32_t m_NameLength = 0;
    int32_t m_AlternateNameLength = 0;
    CJString m_Units;
    bool m_InlineRow = false;
};

#pragma once

#include "object/properties/Property.h"

#include <cstdint>
#include <memory>
#include <string_view>

class CMemFileBuf;

// An owned pointer to an object whose class derives from a required class: a level's options, a sprite's chain of
// AIs, an action's expressions. The text form writes the class name after the "=" and the object's block after it;
// reading creates the object by that name. The object is deep-copied, compared by value and reset to a default
// object: one of the default class, or one read from a stored default text.
class CPObjectProperty : public CProperty {
public:
    // Receives the new object, which it then owns; the member is left to it.
    using ChangeCallback = void (CObject::*)(CObject* object);

    // `defaultClass` and `callback` may be null.
    CPObjectProperty(const char* displayName, int32_t memberOffset, int32_t valueSize, CClassInfo* requiredClass,
                     int32_t kind, CClassInfo* defaultClass, ChangeCallback callback);
    // Copies everything but the default text, which is written afresh from the other's default object.
    CPObjectProperty(const CPObjectProperty& other);
    ~CPObjectProperty() override;

    CClassInfo* GetRequiredClass() const { return m_RequiredClass; }
    CClassInfo* GetDefaultClass() const { return m_DefaultClass; }
    bool HasDefaultText() const { return m_DefaultText != nullptr; }
    // Drops any default text.
    void SetDefaultClass(CClassInfo* classInfo);
    // Keeps the object's text form as the default (the object stays the caller's); null drops the default.
    void SetDefaultObject(CObject* object);
    // A new default object, or null when there is no default.
    CObject* CreateDefaultObject() const;

    // What the object-pointer row of the editor offers.
    void SetEditorOption1(bool on) { m_EditorOption1 = on; }
    void SetEditorOption2(bool on) { m_EditorOption2 = on; }
    bool GetEditorOption1() const { return m_EditorOption1; }
    bool GetEditorOption2() const { return m_EditorOption2; }
    bool GetDefaultEditsInline() const { return m_DefaultEditsInline; }
    // 0 offers only a class chooser, 1 nests the object's rows, 2 nests them when the object edits inline.
    void SetExpandMode(int32_t mode) { m_ExpandMode = mode; }
    int32_t GetExpandMode() const { return m_ExpandMode; }
    void SetExpanded(bool on) { m_ExpandMode = on ? 1 : 0; }
    bool ShouldExpand(CObject* object) const;

    CObject* GetObject(const void* object) const { return MemberAs<CObject*>(object); }
    // Through the change callback when there is one; otherwise the old object is deleted and the new one stored.
    void SetValue(void* object, CObject* value) const;
    // The object this property holds as a dynamic value of the object, or null.
    CObject* GetDynamicValue(const CObject* object) const;
    // Gives the object a value block for this property when it has none and stores the new object in it.
    void SetDynamicObject(CObject* object, CObject* value) const;

    CProperty* Clone() const override;
    bool IsPlainValue() const override;
    void Copy(void* destination, const void* source, const CProperty& sourceProperty) const override;
    bool Compare(const void* a, const void* b, const CProperty& propertyOfB) const override;
    // Final, as a member is built and released through these directly.
    void Construct(void* object) const final;
    void Destroy(void* object) const final;
    void ConstructMember(void* object) const override;
    void DestroyMember(void* object) const override;
    void Reset(void* object) const override;
    void AfterRead(void* object, bool withHandle) const override;
    void ToText(const void* object, CJString& out) const override;
    void FromText(void* object, const CJString& text, CObjectStream* stream) const override;
    void ReadLine(void* object, const std::string_view* lineName, const CLineValue& value, CObjectStream* stream,
                  int32_t position) const override;
    bool ShouldWrite(const void* object) const override;
    bool IsDefault(const void* object) const override;
    void WriteText(const void* object, CFile& file) const override;
    // The held object's tagged form, which starts on the property's line.
    void WriteXmlValue(const void* object, CFile& file) const override;
    void WriteBin(const void* object, CObjectStream& stream) const override;
    [[nodiscard]] bool ReadBin(void* object, CObjectStream& stream) const override;
    // Whether an object is held, whether the reference holds one of its class, else its class, then the object's
    // own delta form. The receiver makes only concrete classes derived from the required class.
    void WriteDelta(const void* object, CMessageBuffer& buffer, const void* reference) const override;
    void ReadDelta(void* object, CMessageBuffer& buffer) const override;
    bool AcceptsName(const CJString& name) const override;
    // For a stream that reads what it can: whether lines of the name are those of an object of the required class,
    // which this property can make.
    bool IsLineOfItsClass(std::string_view name) const;
    // For a stream that reads what it can, at such a line, where an object's class line and opening brace are lost (a
    // merge may lose them): makes an object of the required class and reads it from that line to its closing brace,
    // noting it. False, the member left empty, where no object could be made.
    bool ReadWithoutItsStart(void* object, CObjectStream& stream, int32_t lineStart) const;
    void Preload(void* object) const override;
    void Visit(void* object, CObjectVisitor& visitor) const override;

private:
    // The new object replaces the held one, through the callback when there is one.
    void Replace(void* object, CObject* value) const;
    // The held object is deleted and the member nulled, without the callback.
    void Release(void* object) const;
    // The object of the named class, checked against the required class; null (with the member left null) when
    // the name gives none.
    CObject* CreateNamed(const CLineValue& className, CObjectStream* stream) const;

    CClassInfo* m_RequiredClass;
    CClassInfo* m_DefaultClass;
    std::unique_ptr<CMemFileBuf> m_DefaultText;
    ChangeCallback m_Callback;
    bool m_EditorOption1 = true;
    bool m_EditorOption2 = true;
    bool m_DefaultEditsInline = false;
    int32_t m_ExpandMode = 0;
};

#pragma once

#include "core/strings/JString.h"

class CClassInfo;
class CObject;

// A converter that turns an object of a source base class into a new object of a target class, keeping the
// properties the two share (and, when named, one property copied into another). Translators are static objects
// that RegisterTranslator links into one process-wide list, the newest first; the object editor offers those whose
// target fits an object-valued property.
class CTranslator {
public:
    using ClassGetter = CClassInfo* (*)();

    // `name` (may be null: the target's name without its "C") is the menu text; the property names may be null.
    CTranslator(const char* name, ClassGetter sourceBaseClass, ClassGetter targetClass,
                const char* sourceProperty = nullptr, const char* targetProperty = nullptr);
    virtual ~CTranslator() = default;
    CTranslator(const CTranslator&) = delete;
    CTranslator& operator=(const CTranslator&) = delete;

    // The menu text when the translator applies to the object (stores the target class in `target`, which may be
    // null); null when the object is not of the source base class or already of the target class.
    virtual const char* CanTranslate(CObject* object, CClassInfo** target);
    // A new object of the target class holding what it shares with the old one; the old one is deleted. Null (and
    // the old object kept) when the target class creates no objects.
    virtual CObject* Translate(CObject* object);

    CTranslator* GetNext() const { return m_Next; }
    CClassInfo* GetSourceBaseClass() const { return m_SourceBaseClass(); }
    CClassInfo* GetTargetClass() const { return m_TargetClass(); }

private:
    friend void RegisterTranslator(CTranslator& translator);

    CTranslator* m_Next;
    CJString m_Name;
    ClassGetter m_SourceBaseClass;
    ClassGetter m_TargetClass;
    CJString m_SourceProperty;
    CJString m_TargetProperty;
};

// Puts the translator at the front of the list; one already in the list stays where it is. The translator must live
// as long as the list is read.
void RegisterTranslator(CTranslator& translator);
// The newest translator; follow GetNext for the others.
CTranslator* GetTranslatorList();

/*
 * Turns an object into one of another class by copying what the two have in common, and keeps the
 * known converters in a linked list. A caller walks the list from GetTranslatorList, asks
 * CanTranslate which entries apply and lets Translate replace the object. Translate deletes its
 * argument on success, so the caller must go on with the returned pointer.
 */
#include "object/classes/Translator.h"

#include "object/classes/ClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/Property.h"

namespace {

CTranslator* g_TranslatorList = nullptr;

} // namespace

CTranslator::CTranslator(const char* name, ClassGetter sourceBaseClass, ClassGetter targetClass,
                         const char* sourceProperty, const char* targetProperty)
    : m_Next(nullptr), m_Name(name ? name : ""), m_SourceBaseClass(sourceBaseClass), m_TargetClass(targetClass),
      m_SourceProperty(sourceProperty ? sourceProperty : ""), m_TargetProperty(targetProperty ? targetProperty : "")
{
}

const char* CTranslator::CanTranslate(CObject* object, CClassInfo** target)
{
    CClassInfo* const targetClass = m_TargetClass();
    if (!object->IsKindOf(m_SourceBaseClass()) || object->GetClassInfo() == targetClass)
        return nullptr;
    if (target)
        *target = targetClass;
    return m_Name.IsNotEmpty() ? m_Name.GetText() : targetClass->GetNameWithoutC();
}

CObject* CTranslator::Translate(CObject* object)
{
    CObject* const translated = m_TargetClass()->Create(0, -1);
    if (!translated)
        return nullptr;
    translated->ResetToDefaults();
    translated->CopyFrom(*object);
    // Comes after CopyFrom, so the named pair has the last word on the target property.
    if (m_SourceProperty.IsNotEmpty() && m_TargetProperty.IsNotEmpty()) {
        const CProperty* const from = object->GetClassInfo()->FindProperty(m_SourceProperty);
        const CProperty* const to = translated->GetClassInfo()->FindProperty(m_TargetProperty);
        if (from && to)
            to->Copy(translated, object, *from);
    }
    // Deleted last, because both copies above read from it.
    delete object;
    return translated;
}

void RegisterTranslator(CTranslator& translator)
{
    // Linking a listed translator again would overwrite its m_Next; for the head of the list that
    // would make it point to itself.
    for (const CTranslator* listed = g_TranslatorList; listed; listed = listed->m_Next)
        if (listed == &translator)
            return;
    translator.m_Next = g_TranslatorList;
    g_TranslatorList = &translator;
}

CTranslator* GetTranslatorList()
{
    return g_TranslatorList;
}

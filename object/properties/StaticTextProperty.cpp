/*
 * Implements a property that has no storage behind it: the constructor gives CProperty a zero
 * offset and size, the operations on an object leave it untouched, and the queries return fixed
 * answers.
 */
#include "object/properties/StaticTextProperty.h"

CStaticTextProperty::CStaticTextProperty(const char* displayName, const char* text)
    : CProperty(displayName, nullptr, 0, 0, kPropertyListed), m_Text(text ? text : "")
{
    // ShouldWrite and WriteBin below keep to the same rule, so neither a text nor a binary form
    // gets anything from here.
    SetSavedForms(false, false);
}

CProperty* CStaticTextProperty::Clone() const
{
    return new CStaticTextProperty(*this);
}

bool CStaticTextProperty::IsPlainValue() const
{
    return true;
}

void CStaticTextProperty::Copy(void*, const void*, const CProperty&) const {}

bool CStaticTextProperty::Compare(const void*, const void*, const CProperty&) const
{
    return true;
}

void CStaticTextProperty::Construct(void*) const {}

void CStaticTextProperty::Destroy(void*) const {}

void CStaticTextProperty::Reset(void*) const {}

void CStaticTextProperty::ToText(const void*, CJString& out) const
{
    out.Empty();
}

void CStaticTextProperty::FromText(void*, const CJString&, CObjectStream*) const {}

bool CStaticTextProperty::ShouldWrite(const void*) const
{
    return false;
}

bool CStaticTextProperty::IsDefault(const void*) const
{
    return true;
}

void CStaticTextProperty::WriteBin(const void*, CObjectStream&) const {}

bool CStaticTextProperty::ReadBin(void*, CObjectStream&) const
{
    // WriteBin puts no bytes in the stream, so this must take none and still report success.
    return true;
}

/*
 * Gives each line of the credits, text or picture, a height by which the scroll can stack it. The
 * base class asks the subclass to measure on first use and keeps the result: text takes the font's
 * size, and a picture takes the height of its sequence's bounds.
 */
#include "game/progression/credits/CreditLine.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/ListProperty.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "text/fonts/Font.h"
#include "game/framework/ContentChoice.h"

namespace {

void RegisterCreditLine(CClassInfo*) {}

void RegisterTextCreditLine(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CJStringProperty("Line Text", TATTERLY_MEMBER(CTextCreditLine, m_LineText),
                                                kPropertyListed, nullptr, nullptr, 1, true));
}

void RegisterImageCreditLine(CClassInfo* classInfo)
{
    classInfo->AddProperty(NewSequenceChoice("Sequence", TATTERLY_MEMBER(CImageCreditLine, m_Sequence)));
}

} // namespace

TATTERLY_IMPLEMENT_ABSTRACT_CLASS(CCreditLine, CObject, 1.0f, &RegisterCreditLine)
TATTERLY_IMPLEMENT_CLASS(CTextCreditLine, CCreditLine, 1.0f, &RegisterTextCreditLine)
TATTERLY_IMPLEMENT_CLASS(CImageCreditLine, CCreditLine, 1.0f, &RegisterImageCreditLine)

int32_t CCreditLine::GetHeight(CFont* font)
{
    // Zero doubles as "not measured yet", so a line of height 0 is measured at each call. Once a
    // height is kept, passing another font does not change it.
    if (m_Height == 0)
        m_Height = ComputeHeight(font);
    return m_Height;
}

CTextCreditLine::CTextCreditLine()
{
    ConstructMembers();
    ResetToDefaults();
}

CTextCreditLine::~CTextCreditLine()
{
    DestroyMembers();
}

int32_t CTextCreditLine::ComputeHeight(CFont* font)
{
    return font ? font->GetSize() : 0;
}

CImageCreditLine::CImageCreditLine()
{
    ConstructMembers();
    ResetToDefaults();
}

CImageCreditLine::~CImageCreditLine()
{
    DestroyMembers();
}

CSequence* CImageCreditLine::GetImage() const
{
    // Index 0 counts as no picture, so a line left at its default draws no image and has height 0.
    return m_Sequence > 0 ? GetSequenceList().GetAt(m_Sequence) : nullptr;
}

int32_t CImageCreditLine::ComputeHeight(CFont*)
{
    const CSequence* const sequence = GetImage();
    if (!sequence)
        return 0;
    CRect bounds;
    sequence->GetBounds(bounds);
    return bounds.GetHeight();
}

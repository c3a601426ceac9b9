#pragma once

#include "core/localisation/LocalizedString.h"
#include "core/strings/JString.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"

#include <cstdint>

class CFont;
class CSequence;

// One line of the credits: a text or a picture, with the height it takes in the scroll.
class CCreditLine : public CObject {
    TATTERLY_DECLARE_CLASS(CCreditLine)

public:
    CCreditLine() { ConstructMembers(); }
    ~CCreditLine() override { DestroyMembers(); }

    // Computed on first use, then kept.
    int32_t GetHeight(CFont* font);
    virtual CJString GetText() const { return CJString(); }
    virtual CSequence* GetImage() const { return nullptr; }

protected:
    virtual int32_t ComputeHeight(CFont* font) = 0;

private:
    int32_t m_Height = 0;
};

// A line of text. Leading marks choose its style: "_" and "+" underline it in red or green, and a "~" after the first
// character splits it at the screen's middle.
class CTextCreditLine : public CCreditLine {
    TATTERLY_DECLARE_CLASS(CTextCreditLine)

public:
    CTextCreditLine();
    ~CTextCreditLine() override;

    CJString GetText() const override { return m_LineText.GetTranslated(); }

    CLocalizedString m_LineText;

protected:
    int32_t ComputeHeight(CFont* font) override;
};

// A picture, as tall as its sequence's bounds.
class CImageCreditLine : public CCreditLine {
    TATTERLY_DECLARE_CLASS(CImageCreditLine)

public:
    CImageCreditLine();
    ~CImageCreditLine() override;

    CSequence* GetImage() const override;

    // Sequence list index.
    int32_t m_Sequence = 0;

protected:
    int32_t ComputeHeight(CFont* font) override;
};

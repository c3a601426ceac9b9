#pragma once

#include "graphics/blit/BlitType.h"

#include <cstdint>

// "Transparent Mask", the default blit type: the destination stays where the source is transparent (palette index 0,
// the 5-6-5 value 0 into 16- and 24-bit frames, and by alpha for 32-bit sources; 24-bit sources are opaque).
class CBlitTrans : public CBlitType {
public:
    CBlitTrans();
    ~CBlitTrans() override;
};

// A blit type that draws a 32-bit source with a tint colour (0xAARRGGBB). The tint is an argument of one drawing,
// given for its length by a CBlitTintScope, so that no drawing's tint reaches the next; outside a scope it is 0,
// whose alpha draws nothing.
class CTintBlitType : public CBlitType {
public:
    uint32_t GetTint() const { return m_Tint; }

private:
    friend class CBlitTintScope;
    uint32_t m_Tint = 0;
};

// Gives a tint blit type its tint for the life of the scope and puts the tint before back when it ends.
class CBlitTintScope {
public:
    CBlitTintScope(CTintBlitType& blitType, uint32_t tint) : m_BlitType(blitType), m_Previous(blitType.m_Tint)
    {
        blitType.m_Tint = tint;
    }
    ~CBlitTintScope() { m_BlitType.m_Tint = m_Previous; }
    CBlitTintScope(const CBlitTintScope&) = delete;
    CBlitTintScope& operator=(const CBlitTintScope&) = delete;

private:
    CTintBlitType& m_BlitType;
    const uint32_t m_Previous;
};

// The two tint blit types of the transformed blit: a 32-bit source multiplied by, or with the addition of, the
// drawing's tint. Not listed; each is made on first use.
class CBlitTransBlendMultColor : public CTintBlitType {
public:
    CBlitTransBlendMultColor();
    ~CBlitTransBlendMultColor() override;
};

class CBlitTransBlendAddColor : public CTintBlitType {
public:
    CBlitTransBlendAddColor();
    ~CBlitTransBlendAddColor() override;
};

CBlitTransBlendMultColor& GetBlitTransBlendMultColor();
CBlitTransBlendAddColor& GetBlitTransBlendAddColor();

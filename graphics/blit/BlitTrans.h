#pragma once

#include "graphics/blit/BlitType.h"

// "Transparent Mask", the default blit type: the destination stays where the source is transparent (palette index 0,
// the 5-6-5 value 0 into 16- and 24-bit frames, and by alpha for 32-bit sources; 24-bit sources are opaque).
class CBlitTrans : public CBlitType {
public:
    CBlitTrans();
    ~CBlitTrans() override;
};

// The two tint blit types of the transformed blit: a 32-bit source multiplied by, or with the addition of, the
// process-wide tint colour (SetTintColor). Not listed; each is made on first use.
class CBlitTransBlendMultColor : public CBlitType {
public:
    CBlitTransBlendMultColor();
    ~CBlitTransBlendMultColor() override;
};

class CBlitTransBlendAddColor : public CBlitType {
public:
    CBlitTransBlendAddColor();
    ~CBlitTransBlendAddColor() override;
};

CBlitTransBlendMultColor& GetBlitTransBlendMultColor();
CBlitTransBlendAddColor& GetBlitTransBlendAddColor();

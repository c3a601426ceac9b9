#pragma once

#include "graphics/blit/BlitType.h"

// "Blit As Shadow": draws only the shape of a 32-bit source, darkening the destination toward black where the source
// has coverage; the source's colours are not used.
class CBlitAsShadow : public CBlitType {
public:
    CBlitAsShadow();
    ~CBlitAsShadow() override;
};

#pragma once

#include "graphics/blit/BlitType.h"

// "Blit As Shadow": draws only the shape of a source, darkening the destination toward black where the source has
// coverage; the source's colours are not used. 32-bit sources into 32-bit frames, and translucent 16-bit run-length
// sources into 16-bit frames.
class CBlitAsShadow : public CBlitType {
public:
    CBlitAsShadow();
    ~CBlitAsShadow() override;
};

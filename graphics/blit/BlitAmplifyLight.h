#pragma once

#include "graphics/blit/BlitType.h"

#include <cstdint>

// "Blend Amplify Light": lights up what lies under a light image. On 16-bit frames each channel of the destination is
// multiplied by (1 + source channel / 31) where a translucent run-length light lies, and the light's soft edge turns
// the destination white; other pairs of formats draw as "Blend Black Bias" or "Transparent Mask" do, whose kernels
// it shares.
class CBlitAmplifyLight : public CBlitType {
public:
    CBlitAmplifyLight(const CBlitType& transparentMask, const CBlitType& blackBias);
    ~CBlitAmplifyLight() override;
};

// One 5-6-5 destination pixel amplified by a 5-6-5 source value; green works on its top five bits, so its lowest bit
// comes out clear.
uint16_t AmplifyRGB565(uint16_t destination, uint16_t source);

// The span routines of the 16-bit run-length kernel: plane-0 runs amplify (literal runs by their stored colours,
// fill runs by the run's colour); alpha-plane runs turn every covered pixel white, reading neither colour nor alpha.
void SpanAmplify16(uint8_t* destination, const uint8_t* source, int32_t count);
void SpanAmplifyFill16(uint8_t* destination, uint32_t value, int32_t count);
void SpanWhite16(uint8_t* destination, const uint8_t* source, const uint8_t* alpha, int32_t count);
void SpanWhiteFill16(uint8_t* destination, uint32_t value, uint32_t alpha, int32_t count);

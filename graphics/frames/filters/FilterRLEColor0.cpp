/*
 * Hands the frame to the run-length encoder with the stored mode and the settings of the depth
 * conversion in its chain.
 */
#include "graphics/frames/filters/FilterRLEColor0.h"

#include "graphics/frames/cache/RunLengthEncoder.h"
#include "graphics/frames/filters/FilterChangeBitDepth.h"

CFilterRLEColor0::CFilterRLEColor0(int32_t mode) : CFrameFilter(kFilterRLEColor0), m_Mode(mode) {}

std::unique_ptr<CFrameFilter> CFilterRLEColor0::CreateNew() const
{
    return std::make_unique<CFilterRLEColor0>(m_Mode);
}

bool CFilterRLEColor0::Apply(CFrame& frame, const CRect&)
{
    // Find looks only at the nodes after this one; without a conversion there, dithering is off.
    const auto* const conversion = static_cast<const CFilterChangeBitDepth*>(Find(kFilterChangeBitDepth));
    const bool dither = conversion && conversion->GetDither();
    return EncodeRunLengthPlanes(frame, m_Mode, GetOutputBitDepth(), dither);
}

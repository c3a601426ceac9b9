#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"

#include <cstdint>

class CFrameInterface;

// The largest alpha of a frame, so that drawings which scale alpha down can skip frames that cannot show. Computed
// once and kept, unrefreshed, for the frame's life as a hidden dynamic value.
class CMaxAlphaFrameProperty : public CObject {
    TATTERLY_DECLARE_CLASS(CMaxAlphaFrameProperty)

public:
    CMaxAlphaFrameProperty() { ConstructMembers(); }
    ~CMaxAlphaFrameProperty() override { DestroyMembers(); }
    CMaxAlphaFrameProperty(const CMaxAlphaFrameProperty&) = delete;
    CMaxAlphaFrameProperty& operator=(const CMaxAlphaFrameProperty&) = delete;

    // The largest alpha byte of a plain 32-bit frame (0 when fully transparent); 255 for every other frame.
    void Compute(const CFrameInterface& frame);
    int32_t GetMaxAlpha() const { return m_MaxAlpha; }

private:
    int32_t m_MaxAlpha = 255;
};

// The frame's maximum alpha, computed on first use and never again; null when the frame carries a value of another
// class under that name.
CMaxAlphaFrameProperty* GetMaxAlphaProperty(CFrameInterface& frame);

#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "graphics/frames/frame/FrameInterface.h"

#include <cstdint>

// One step of a timeline's track: the track moves from the value it has to this milestone's value over the
// transition time, along the interpolation (linear, fast then slow, or slow then fast), and then holds it.
class CFrameOverlayMilestoneABC : public CObject {
    TATTERLY_DECLARE_CLASS(CFrameOverlayMilestoneABC)

public:
    enum EInterpolation : int32_t { kLinear = 0, kFast = 1, kSlow = 2 };

    CFrameOverlayMilestoneABC();
    ~CFrameOverlayMilestoneABC() override;
    CFrameOverlayMilestoneABC(const CFrameOverlayMilestoneABC&) = delete;
    CFrameOverlayMilestoneABC& operator=(const CFrameOverlayMilestoneABC&) = delete;

    // The part of the way covered `elapsed` seconds into the transition (0 to 1 while it runs): its square root
    // when fast, its square when slow.
    float GetProgress(float elapsed) const;

    // Seconds.
    float m_TransitionTime = 1.0f;
    int32_t m_Interpolation = kLinear;
};

class CFrameOverlayOffsetMilestone : public CFrameOverlayMilestoneABC {
    TATTERLY_DECLARE_CLASS(CFrameOverlayOffsetMilestone)

public:
    CFrameOverlayOffsetMilestone();
    ~CFrameOverlayOffsetMilestone() override;

    // Pixels.
    CFrameInterface::CFloatPoint m_Offset;
};

// The milestones of both scale tracks.
class CFrameOverlayScaleMilestone : public CFrameOverlayMilestoneABC {
    TATTERLY_DECLARE_CLASS(CFrameOverlayScaleMilestone)

public:
    CFrameOverlayScaleMilestone();
    ~CFrameOverlayScaleMilestone() override;

    float m_Scale = 1.0f;
};

class CFrameOverlayOpacityMilestone : public CFrameOverlayMilestoneABC {
    TATTERLY_DECLARE_CLASS(CFrameOverlayOpacityMilestone)

public:
    CFrameOverlayOpacityMilestone();
    ~CFrameOverlayOpacityMilestone() override;

    float m_Opacity = 1.0f;
};

class CFrameOverlayRotationMilestone : public CFrameOverlayMilestoneABC {
    TATTERLY_DECLARE_CLASS(CFrameOverlayRotationMilestone)

public:
    CFrameOverlayRotationMilestone();
    ~CFrameOverlayRotationMilestone() override;

    // Degrees.
    float m_Rotation = 0.0f;
};

#pragma once

#include "object/properties/PropertyArrayProperty.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "graphics/frames/frame/Rect.h"
#include "text/overlays/FrameOverlay.h"
#include "text/overlays/FrameOverlayDrawParams.h"

#include <cstdint>
#include <memory>

class CFrame;
class CFrameOverlayOffsetMilestone;
class CFrameOverlayOpacityMilestone;
class CFrameOverlayRotationMilestone;
class CFrameOverlayScaleMilestone;

// The overlay that animates: child overlays moved, scaled, faded and turned by five tracks (offset, scale x and y,
// opacity, rotation), each an initial value and milestones in order, evaluated at the record's time, which whoever
// draws the layout advances. It may draw its children once into a cached picture and animate that, turn the group
// about a common centre, and trail a motion blur of fading earlier samples.
class CFrameOverlayTimeline : public CFrameOverlay {
    TATTERLY_DECLARE_CLASS(CFrameOverlayTimeline)

public:
    // "Never": later than any time the clock reaches.
    static constexpr float kNoCachedTime = 9e9f;

    CFrameOverlayTimeline();
    ~CFrameOverlayTimeline() override;

    void GetDescription(CJString& out, const char* remove) override;
    void Draw(CFrameOverlayDrawParams& params) override;
    void Offset(int32_t dx, int32_t dy) override;
    // Searches the children first; the overlay found (or the timeline) keeps the offset the search has reached, and
    // a child found is marked as animated by a timeline.
    CFrameOverlay* FindByName(const char* name, const CTextSubstitutionList* substitutions,
                              CRect::CPoint* offset) override;

    // Seconds until the longest track holds its last value; 0 without milestones.
    float GetDuration() const;
    // Each track's value at the record's time; a milestone in transition sets the record's animating flag.
    CFrameInterface::CFloatPoint EvaluateOffset(CFrameOverlayDrawParams& params) const;
    float EvaluateScaleX(CFrameOverlayDrawParams& params) const;
    float EvaluateScaleY(CFrameOverlayDrawParams& params) const;
    float EvaluateOpacity(CFrameOverlayDrawParams& params) const;
    // Folded into 0 to 360 while in transition; a held value as it stands.
    float EvaluateRotation(CFrameOverlayDrawParams& params) const;
    // A copy of the record with the tracks applied: offset added, scales multiplied, opacity times `opacity`
    // multiplied, rotation replaced. The editor's record is copied unchanged.
    CFrameOverlayDrawParams ApplyToDrawParams(const CFrameOverlayDrawParams& params, float opacity) const;
    void DrawAtTime(CFrameOverlayDrawParams& params, float opacity);
    // The children drawn with the record, the found offset added to the integer offset.
    void DrawChildren(CFrameOverlayDrawParams& params);
    // Builds the cached picture when it is asked for and missing or stale, or drops it.
    void UpdateCache(const CFrameOverlayDrawParams& params);

    const CRect::CPoint& GetFoundOffset() const { return m_FoundOffset; }
    const CFrame* GetCachedFrame() const { return m_CachedFrame.get(); }

    CFrameInterface::CFloatPoint m_InitialOffset;
    CPropertyArray<CFrameOverlayOffsetMilestone*> m_OffsetMilestoneList;
    float m_InitialScaleX = 1.0f;
    CPropertyArray<CFrameOverlayScaleMilestone*> m_ScaleXMilestoneList;
    float m_InitialScaleY = 1.0f;
    CPropertyArray<CFrameOverlayScaleMilestone*> m_ScaleYMilestoneList;
    float m_InitialOpacity = 1.0f;
    CPropertyArray<CFrameOverlayOpacityMilestone*> m_OpacityMilestoneList;
    // Degrees.
    float m_InitialRotation = 0.0f;
    CPropertyArray<CFrameOverlayRotationMilestone*> m_RotationMilestoneList;
    CFrameOverlayArray m_ListOfOverlays;
    bool m_ShouldCacheFrame = false;
    bool m_ShouldUseCenter = false;
    CFrameInterface::CFloatPoint m_Center;
    bool m_UseMotionBlur = false;
    uint32_t m_MotionBlurSteps = 15;
    float m_FirstStepOpacity = 0.5f;
    float m_StepOpacityMultiplier = 0.8f;

private:
    CRect::CPoint m_FoundOffset;
    std::unique_ptr<CFrame> m_CachedFrame;
    float m_CachedTime = kNoCachedTime;
};

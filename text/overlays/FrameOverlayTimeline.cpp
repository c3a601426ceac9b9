/*
 * Evaluates five animation tracks at the time held in the draw record and draws the child overlays
 * with the result: live, as a group through a transforming proxy, or from a cached picture. Draw
 * refreshes the cache first, because DrawAtTime chooses its path by whether a picture exists, and
 * then calls DrawAtTime for the present and, with motion blur, for earlier moments too. DrawAtTime
 * works on a copy of the record made by ApplyToDrawParams and hands only the animating flag and
 * the tooltip back to the caller. FindByName stores an offset that DrawChildren adds on later
 * draws.
 */
#include "text/overlays/FrameOverlayTimeline.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/FPointProperty.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "object/properties/UintProperty.h"
#include "graphics/blit/BlitNormal.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/proxies/OffsetRotateScaleProxyFrame.h"
#include "graphics/frames/proxies/ProxyFrame.h"
#include "text/overlays/FrameOverlayMilestoneABC.h"

#include <algorithm>
#include <cmath>

namespace {

// One update step of the game: the motion blur spreads its samples over it.
constexpr float kBlurSpan = 1.0f / 60.0f;
// Factors that never fall (a first step or multiplier of 1) would sample back to the start of time.
constexpr int32_t kMostBlurSamples = 1000;

// The element size is that of a pointer, because a track stores pointers to milestones. The
// template argument has to match the element type of the list at memberOffset; nothing here checks
// it.
template <class Milestone>
CPropertyArrayProperty* NewTrackProperty(const char* displayName, int32_t memberOffset, int32_t valueSize,
                                         const char* memberName, const char* itemName)
{
    return new CPropertyArrayProperty(displayName, memberOffset, valueSize, memberName, true,
                                      new CPObjectProperty(itemName, 0, static_cast<int32_t>(sizeof(Milestone*)),
                                                           Milestone::SGetClassInfo(), kPropertyListed,
                                                           Milestone::SGetClassInfo(), nullptr),
                                      kPropertyListed);
}

// Shared by both axes so that their defaults and limits stay alike. The default of 1 is the scale
// that changes nothing in ApplyToDrawParams.
CFloatProperty* NewScaleProperty(const char* displayName, int32_t memberOffset, int32_t valueSize)
{
    return new CFloatProperty(displayName, memberOffset, valueSize, kPropertyListed, 1.0f, nullptr, 0.0f, 9.0f, 0.1f);
}

void RegisterTimeline(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CFPointProperty("Initial Offset", TATTERLY_MEMBER(CFrameOverlayTimeline, m_InitialOffset),
                                               kPropertyListed, 0.0f, 0.0f, nullptr));
    classInfo->AddProperty(NewTrackProperty<CFrameOverlayOffsetMilestone>(
        "Offset Milestones", TATTERLY_MEMBER(CFrameOverlayTimeline, m_OffsetMilestoneList), "m_OffsetMilestoneList",
        "Offset Milestone"));
    classInfo->AddProperty(
        NewScaleProperty("Initial Scale X", TATTERLY_MEMBER(CFrameOverlayTimeline, m_InitialScaleX)));
    classInfo->AddProperty(NewTrackProperty<CFrameOverlayScaleMilestone>(
        "ScaleX Milestones", TATTERLY_MEMBER(CFrameOverlayTimeline, m_ScaleXMilestoneList), "m_ScaleXMilestoneList",
        "ScaleX Milestone"));
    classInfo->AddProperty(
        NewScaleProperty("Initial Scale Y", TATTERLY_MEMBER(CFrameOverlayTimeline, m_InitialScaleY)));
    // X and Y use the same milestone class but separate lists, so each axis can have its own
    // timing.
    classInfo->AddProperty(NewTrackProperty<CFrameOverlayScaleMilestone>(
        "ScaleY Milestones", TATTERLY_MEMBER(CFrameOverlayTimeline, m_ScaleYMilestoneList), "m_ScaleYMilestoneList",
        "ScaleY Milestone"));
    classInfo->AddProperty(new CFloatProperty("Initial Opacity", TATTERLY_MEMBER(CFrameOverlayTimeline, m_InitialOpacity),
                                              kPropertyListed, 1.0f, nullptr, 0.0f, 1.0f, 0.1f));
    classInfo->AddProperty(NewTrackProperty<CFrameOverlayOpacityMilestone>(
        "Opacity Milestones", TATTERLY_MEMBER(CFrameOverlayTimeline, m_OpacityMilestoneList),
        "m_OpacityMilestoneList", "Opacity Milestone"));
    classInfo->AddProperty(new CFloatProperty("Initial Rotation", "degrees",
                                              TATTERLY_MEMBER(CFrameOverlayTimeline, m_InitialRotation),
                                              kPropertyListed, 0.0f, nullptr, 0.0f, 0.0f, 1.0f));
    classInfo->AddProperty(NewTrackProperty<CFrameOverlayRotationMilestone>(
        "Rotation Milestone List", TATTERLY_MEMBER(CFrameOverlayTimeline, m_RotationMilestoneList),
        "m_RotationMilestoneList", "Rotation Milestone"));
    classInfo->AddProperty(NewOverlayArrayProperty("Overlays/Overlay List",
                                                   TATTERLY_MEMBER(CFrameOverlayTimeline, m_ListOfOverlays),
                                                   "m_ListOfOverlays", "Overlay"));
    classInfo->AddProperty(new CBoolProperty("Options/Should Cache Frame",
                                             TATTERLY_MEMBER(CFrameOverlayTimeline, m_ShouldCacheFrame),
                                             kPropertyListed, false, nullptr));
    classInfo->AddProperty(new CBoolProperty("Options/Should Use Timeline Center",
                                             TATTERLY_MEMBER(CFrameOverlayTimeline, m_ShouldUseCenter),
                                             kPropertyListed, false, nullptr));
    classInfo->AddProperty(new CFPointProperty("Options/Center Of Scale And Rotation",
                                               TATTERLY_MEMBER(CFrameOverlayTimeline, m_Center), kPropertyListed, 0.0f,
                                               0.0f, nullptr));
    classInfo->AddProperty(new CBoolProperty("Options/Use Motion Blur",
                                             TATTERLY_MEMBER(CFrameOverlayTimeline, m_UseMotionBlur), kPropertyListed,
                                             false, nullptr));
    classInfo->AddProperty(new CUintProperty("Options/Motion Blur Time Steps",
                                             TATTERLY_MEMBER(CFrameOverlayTimeline, m_MotionBlurSteps),
                                             kPropertyListed, 15, nullptr, 0, 0));
    classInfo->AddProperty(new CFloatProperty("Options/First Step Opacity",
                                              TATTERLY_MEMBER(CFrameOverlayTimeline, m_FirstStepOpacity),
                                              kPropertyListed, 0.5f, nullptr, 0.0f, 1.0f, 0.1f));
    classInfo->AddProperty(new CFloatProperty("Options/Additional Step Opacity Multiplier",
                                              TATTERLY_MEMBER(CFrameOverlayTimeline, m_StepOpacityMultiplier),
                                              kPropertyListed, 0.8f, nullptr, 0.0f, 1.0f, 0.1f));
}

// Progress is not clamped: from 2 to 4 at 1.5 gives 5. Whether a track overshoots is therefore up
// to the milestone's GetProgress.
float Lerp(float from, float to, float progress)
{
    return from + (to - from) * progress;
}

// Lets EvaluateTrack blend the offset track with the same call as the float tracks.
CFrameInterface::CFloatPoint Lerp(const CFrameInterface::CFloatPoint& from, const CFrameInterface::CFloatPoint& to,
                                  float progress)
{
    return {Lerp(from.m_X, to.m_X, progress), Lerp(from.m_Y, to.m_Y, progress)};
}

// The track at the time: each milestone in turn takes the value to its own over its transition time, then holds it.
// `moving` tells whether a milestone was in transition. A time before 0 reads as 0.
template <class Milestone, class Value, class Target>
Value EvaluateTrack(const CPropertyArray<Milestone*>& track, Value value, float time, Target target, bool& moving)
{
    float remaining = std::max(time, 0.0f);
    moving = false;
    for (int32_t i = 0; i < track.GetCount(); ++i) {
        const Milestone* const milestone = track[i];
        // An empty entry takes no time and leaves the value alone. GetTrackLength skips it too, so
        // both agree on when the track ends.
        if (!milestone)
            continue;
        // Strictly less, so a milestone counts as reached at exactly its transition time, and one
        // with a time of 0 is jumped to without asking for its progress. With an initial opacity
        // of 1 and milestones of 0 over 2 seconds and 1 over 1 second, time 2.5 passes the first,
        // leaves 0.5 and blends from 0 towards 1 by GetProgress(0.5).
        if (remaining < milestone->m_TransitionTime) {
            moving = true;
            return Lerp(value, target(*milestone), milestone->GetProgress(remaining));
        }
        // The value reached is where the next milestone's transition starts.
        value = target(*milestone);
        remaining -= milestone->m_TransitionTime;
    }
    return value;
}

template <class Milestone>
float GetTrackLength(const CPropertyArray<Milestone*>& track)
{
    float length = 0.0f;
    for (int32_t i = 0; i < track.GetCount(); ++i)
        if (track[i])
            length += track[i]->m_TransitionTime;
    return length;
}

// Sets the flag but does not clear it: a track at rest must not undo what another track has
// reported in the same record.
void MarkMoving(CFrameOverlayDrawParams& params, bool moving)
{
    if (moving)
        params.m_bAnimating = 1;
}

// What children write into a copy of the record goes back to the record the layout drew with.
void TakeOutputs(CFrameOverlayDrawParams& params, const CFrameOverlayDrawParams& copy)
{
    // The flag is merged, so a blur sample at rest cannot clear what another sample set. The
    // tooltip can be overwritten because the copy started with the record's own, which comes back
    // unchanged if no child touches it.
    params.m_bAnimating |= copy.m_bAnimating;
    params.m_ToolTip = copy.m_ToolTip;
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CFrameOverlayTimeline, CFrameOverlay, 1.0f, &RegisterTimeline)

CFrameOverlayTimeline::CFrameOverlayTimeline()
{
    ConstructMembers();
}

CFrameOverlayTimeline::~CFrameOverlayTimeline()
{
    DestroyMembers();
}

void CFrameOverlayTimeline::GetDescription(CJString& out, const char* remove)
{
    DescribeAs(out, remove, m_ID);
}

void CFrameOverlayTimeline::Offset(int32_t dx, int32_t dy)
{
    // Only the children move; the offset track, m_Center and m_FoundOffset keep their values.
    OffsetOverlays(m_ListOfOverlays, dx, dy);
}

CFrameOverlay* CFrameOverlayTimeline::FindByName(const char* name, const CTextSubstitutionList* substitutions,
                                                 CRect::CPoint* offset)
{
    // The timeline's own name is tried only when no child matches, so a child of the same name
    // wins.
    CFrameOverlay* found = FindInOverlays(m_ListOfOverlays, name, substitutions, offset);
    if (found)
        found->SetInTimeline(true);
    else if (HasID(name))
        found = this;
    // A failed search, or one without an offset pointer, leaves the previously stored offset in
    // place, and DrawChildren goes on using it.
    if (found && offset)
        m_FoundOffset = *offset;
    return found;
}

float CFrameOverlayTimeline::GetDuration() const
{
    // Tracks run side by side while the milestones within one run in turn, so the longest sum
    // counts: offset milestones of 1 and 2 seconds beside a single opacity milestone of 2.5
    // seconds give 3.
    const float lengths[] = {GetTrackLength(m_OffsetMilestoneList), GetTrackLength(m_ScaleXMilestoneList),
                             GetTrackLength(m_ScaleYMilestoneList), GetTrackLength(m_OpacityMilestoneList),
                             GetTrackLength(m_RotationMilestoneList)};
    return std::max(0.0f, *std::max_element(std::begin(lengths), std::end(lengths)));
}

// Time comes from the record and movement is reported back to it, which is why the record is not
// const. The other four evaluators follow the same pattern with their own list and field.
CFrameInterface::CFloatPoint CFrameOverlayTimeline::EvaluateOffset(CFrameOverlayDrawParams& params) const
{
    bool moving = false;
    const CFrameInterface::CFloatPoint value = EvaluateTrack(
        m_OffsetMilestoneList, m_InitialOffset, params.m_Time,
        [](const CFrameOverlayOffsetMilestone& milestone) { return milestone.m_Offset; }, moving);
    MarkMoving(params, moving);
    return value;
}

float CFrameOverlayTimeline::EvaluateScaleX(CFrameOverlayDrawParams& params) const
{
    bool moving = false;
    const float value = EvaluateTrack(m_ScaleXMilestoneList, m_InitialScaleX, params.m_Time,
                                      [](const CFrameOverlayScaleMilestone& milestone) { return milestone.m_Scale; },
                                      moving);
    MarkMoving(params, moving);
    return value;
}

float CFrameOverlayTimeline::EvaluateScaleY(CFrameOverlayDrawParams& params) const
{
    bool moving = false;
    const float value = EvaluateTrack(m_ScaleYMilestoneList, m_InitialScaleY, params.m_Time,
                                      [](const CFrameOverlayScaleMilestone& milestone) { return milestone.m_Scale; },
                                      moving);
    MarkMoving(params, moving);
    return value;
}

float CFrameOverlayTimeline::EvaluateOpacity(CFrameOverlayDrawParams& params) const
{
    bool moving = false;
    const float value = EvaluateTrack(
        m_OpacityMilestoneList, m_InitialOpacity, params.m_Time,
        [](const CFrameOverlayOpacityMilestone& milestone) { return milestone.m_Opacity; }, moving);
    MarkMoving(params, moving);
    return value;
}

float CFrameOverlayTimeline::EvaluateRotation(CFrameOverlayDrawParams& params) const
{
    bool moving = false;
    float value = EvaluateTrack(
        m_RotationMilestoneList, m_InitialRotation, params.m_Time,
        [](const CFrameOverlayRotationMilestone& milestone) { return milestone.m_Rotation; }, moving);
    MarkMoving(params, moving);
    // Folded as whole turns added below 0 and taken off above 360 would fold it: 360 itself stays 360.
    if (moving && value < 0.0f) {
        // fmod keeps the sign of its first argument, so -450 becomes -90 and one added turn makes
        // it 270, while -720 becomes 0 and needs none.
        value = std::fmod(value, 360.0f);
        if (value < 0.0f)
            value += 360.0f;
    } else if (moving && value > 360.0f) {
        // 400 becomes 40. A whole number of turns such as 720 becomes 0 and is put back to 360, to
        // agree with 360 itself being left alone.
        value = std::fmod(value, 360.0f);
        if (value == 0.0f)
            value = 360.0f;
    }
    return value;
}

CFrameOverlayDrawParams CFrameOverlayTimeline::ApplyToDrawParams(const CFrameOverlayDrawParams& params,
                                                                  float opacity) const
{
    CFrameOverlayDrawParams applied = params;
    if (applied.m_bEditor)
        return applied;
    // The evaluators get the copy, so the animating flag they set reaches the caller's record only
    // through TakeOutputs.
    const CFrameInterface::CFloatPoint offset = EvaluateOffset(applied);
    const float scaleX = EvaluateScaleX(applied);
    const float scaleY = EvaluateScaleY(applied);
    // The track's opacity and the blur sample's are combined before they go into the record: 0.5
    // from the track, 0.8 from the sample and 0.5 already in the record give 0.2. A product of 1
    // or more is ignored, so a track cannot raise the record's opacity.
    const float faded = EvaluateOpacity(applied) * opacity;
    const float rotation = EvaluateRotation(applied);
    if (offset.m_X != 0.0f || offset.m_Y != 0.0f) {
        // Added as it stands, not multiplied by the scale already in the record.
        applied.m_Offset.m_X += offset.m_X;
        applied.m_Offset.m_Y += offset.m_Y;
    }
    if (scaleX != 1.0f || scaleY != 1.0f) {
        applied.m_Scale.m_X *= scaleX;
        applied.m_Scale.m_Y *= scaleY;
    }
    if (faded < 1.0f)
        applied.m_Opacity *= faded;
    // A nested timeline's turn replaces the outer one's: turns do not add up.
    if (rotation != 0.0f)
        applied.m_Rotation = rotation;
    return applied;
}

void CFrameOverlayTimeline::DrawChildren(CFrameOverlayDrawParams& params)
{
    params.m_IntegerOffset.m_X += m_FoundOffset.m_X;
    params.m_IntegerOffset.m_Y += m_FoundOffset.m_Y;
    DrawOverlays(m_ListOfOverlays, params);
    // Taken off again so that the record leaves with the integer offset it came with.
    params.m_IntegerOffset.m_X -= m_FoundOffset.m_X;
    params.m_IntegerOffset.m_Y -= m_FoundOffset.m_Y;
}

void CFrameOverlayTimeline::DrawAtTime(CFrameOverlayDrawParams& params, float opacity)
{
    CFrameOverlayDrawParams applied = ApplyToDrawParams(params, opacity);
    if (!applied.m_pTarget)
        return;
    // The group turns about the timeline's centre: the cached picture, or the children drawn plainly under it.
    const bool grouped = m_CachedFrame || (m_ShouldUseCenter && !applied.IsIdentity());
    // Declared outside the branch because the record's target may point at it until DrawChildren
    // has returned. That pointer stays in the local copy and does not reach the caller.
    COffsetRotateScaleProxyFrame group;
    if (grouped) {
        group.SetTarget(applied.m_pTarget);
        if (applied.m_Opacity < 1.0f)
            group.SetOpacity(applied.m_Opacity);
        group.SetCenter(m_Center);
        group.SetOffset(applied.m_Offset);
        group.SetScaleXY(applied.m_Scale);
        group.SetRotation(applied.m_Rotation);
    }
    if (m_CachedFrame) {
        group.BlitAt(*m_CachedFrame, 0, 0, GetBlitNormal());
        // UpdateCache compares this with the time of the next draw to notice a restart. With
        // motion blur it ends up as the time of the last sample drawn, which is not later than the
        // present.
        m_CachedTime = params.m_Time;
    } else {
        if (grouped) {
            applied.m_pTarget = &group;
            // The group already carries the transform. If it stayed in the record, it could be
            // applied a second time, and a scale of 0.5 would come out as 0.25.
            applied.ClearTransform();
        }
        // Without a group the transform is still in the record here and is left to the children.
        DrawChildren(applied);
    }
    TakeOutputs(params, applied);
}

void CFrameOverlayTimeline::UpdateCache(const CFrameOverlayDrawParams& params)
{
    if (!m_ShouldCacheFrame || params.m_bEditor || !params.m_pTarget) {
        // Dropped rather than bypassed, because DrawAtTime blits the picture whenever there is
        // one.
        m_CachedFrame.reset();
        return;
    }
    const int32_t width = params.m_pTarget->GetWidth();
    const int32_t height = params.m_pTarget->GetHeight();
    // A clock that went back (the animation restarted) or a target of another size makes the picture stale.
    if (m_CachedFrame &&
        (m_CachedTime > params.m_Time || m_CachedFrame->GetWidth() != width || m_CachedFrame->GetHeight() != height))
        m_CachedFrame.reset();
    // A valid picture is kept as it is, so changes in the children do not show until it is
    // rebuilt.
    if (m_CachedFrame)
        return;
    auto cached = std::make_unique<CFrame>();
    // Without a picture to keep, the children are drawn live as when nothing is cached.
    if (cached->Create(width, height, 32) == 0)
        return;
    CProxyFrame into(cached.get());
    CFrameOverlayDrawParams still = params;
    still.m_pTarget = &into;
    // The picture holds the children untransformed, because DrawAtTime applies the whole transform
    // when it blits. It has the target's size, so the children draw at their usual coordinates and
    // the picture goes back in at 0, 0.
    still.ClearTransform();
    DrawChildren(still);
    m_CachedFrame = std::move(cached);
    // Later than any clock reading, so a picture not yet blitted counts as stale at the next
    // check. DrawAtTime replaces it with a real time.
    m_CachedTime = kNoCachedTime;
}

void CFrameOverlayTimeline::Draw(CFrameOverlayDrawParams& params)
{
    UpdateCache(params);
    if (m_UseMotionBlur && m_MotionBlurSteps > 0) {
        const float duration = GetDuration();
        const float now = params.m_Time;
        // With the default 15 steps the samples lie 1/900 second apart. The step count sets only
        // this spacing; how many samples there are depends on the fade, the start of time and the
        // cap.
        const float step = kBlurSpan / static_cast<float>(m_MotionBlurSteps);
        float opacity = 1.0f;
        float earlier = 0.0f;
        // The present at full strength, then earlier samples fading out; samples past the end of the animation are
        // skipped, so the trail goes soon after it stops.
        for (int32_t sample = 0; sample < kMostBlurSamples; ++sample) {
            // The sample's time travels in the record, since that is where the evaluators read it.
            params.m_Time = now + earlier;
            // With a duration of 2 and the default settings, at 2.005 the present is drawn in its
            // held state, the next four samples are skipped, and the fifth, at about 1.9994, is
            // drawn with opacity 0.2048. Skipped samples still use up their share of the fade.
            if (opacity == 1.0f || now + earlier <= duration)
                DrawAtTime(params, opacity);
            earlier -= step;
            // The defaults give 1, 0.5, 0.4, 0.32 and so on; the 18th earlier sample, at about
            // 0.011, is the last one above the limit.
            opacity = opacity == 1.0f ? m_FirstStepOpacity : opacity * m_StepOpacityMultiplier;
            // Written as a negation so that a NaN opacity ends the loop too. Samples before time 0
            // would all read as time 0 and pile up the same picture.
            if (!(opacity > 0.01f) || now + earlier < 0.0f)
                break;
        }
        // The record belongs to the caller, so it gets its own time back.
        params.m_Time = now;
    } else {
        DrawAtTime(params, 1.0f);
    }
    // Marks the centre with a red cross, drawn after the children so that it lies over them.
    if (params.m_bEditor && m_ShouldUseCenter && params.m_pTarget) {
        CColor red;
        red.SetRGBA(255, 0, 0, 255);
        const int32_t x = RoundFloatToInt(m_Center.m_X);
        const int32_t y = RoundFloatToInt(m_Center.m_Y);
        params.m_pTarget->DrawLine(x - 8, y, x + 7, y, red);
        params.m_pTarget->DrawLine(x, y - 8, x, y + 7, red);
    }
}

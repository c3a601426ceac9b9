/*
 * Lets the player pull a tape through the points of a path in order, and draws the path, its
 * points and the tape. Update picks a path for the current level, lays the pre-finished edges and
 * runs the retraction, while OnMessage hands mouse positions to TryAdvance, which accepts only the
 * next expected point. GetProgress joins m_Reached, m_PrePlaced and m_Retract into one number
 * counted in points, and Draw works from that number. Path points, mouse positions and m_TapeEnd
 * are all relative to the owning sprite's position.
 */
#include "game/shop/microgames/MeasurementsMicroGameCanvas.h"

#include "core/math/Random.h"
#include "core/messages/Message.h"
#include "core/timing/Timing.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/FPointProperty.h"
#include "object/properties/Formula.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "object/properties/UintProperty.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "sound/audio/AudioList.h"
#include "game/framework/ContentChoice.h"
#include "game/framework/services/LevelEditorService.h"
#include "game/framework/sprites/MouseMessages.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/microgames/MicroGame.h"
#include "game/shop/services/LevelSetService.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kTwoPi = 6.2831855f;

void RegisterMeasurementsPath(CClassInfo* classInfo)
{
    // TATTERLY_MEMBER supplies both the offset and the size, so the three entries of a row fill
    // four fields. By default a path serves levels 0 to 100, both ends included.
    struct {
        const char* name;
        int32_t offset;
        int32_t size;
        uint32_t value;
    } const levels[] = {{"Min Level", TATTERLY_MEMBER(CMeasurementsPath, m_MinLevel), 0},
                        {"Max Level", TATTERLY_MEMBER(CMeasurementsPath, m_MaxLevel), 100}};
    for (const auto& level : levels) {
        auto* const property =
            new CUintProperty(level.name, level.offset, level.size, kPropertyListed, level.value, nullptr, 0, 0);
        property->SetFormula(GetOneBasedFormula());
        classInfo->AddProperty(property);
    }
    // Offset 0 and the size of one point, because this describes a single element of the list and
    // not a member of the path.
    auto* const point = new CFPointProperty("Points", 0, static_cast<int32_t>(sizeof(CFPoint)), kPropertyListed, 0.0f,
                                            0.0f, nullptr);
    classInfo->AddProperty(new CPropertyArrayProperty("Point List", TATTERLY_MEMBER(CMeasurementsPath, m_Points),
                                                      "m_Points", true, point, kPropertyListed));
}

CFloatProperty* NewFloat(const char* name, const char* units, int32_t offset, int32_t size, float value)
{
    return new CFloatProperty(name, units, offset, size, kPropertyListed, value, nullptr, 0.0f, 0.0f, 1.0f);
}

void RegisterMeasurementsMicroGameCanvas(CClassInfo* classInfo)
{
    using Canvas = CMeasurementsMicroGameCanvas;
    classInfo->AddProperty(NewFloat("Allowed Click Slop", "pixels", TATTERLY_MEMBER(Canvas, m_AllowedClickSlop), 20.0f));
    auto* const path = new CPObjectProperty("Path", 0, static_cast<int32_t>(sizeof(CMeasurementsPath*)),
                                            CMeasurementsPath::SGetClassInfo(), kPropertyListed, nullptr, nullptr);
    classInfo->AddProperty(
        new CPropertyArrayProperty("Path List", TATTERLY_MEMBER(Canvas, m_Paths), "m_Paths", true, path, kPropertyListed));
    classInfo->AddProperty(NewSequenceChoice("Start Point Image", TATTERLY_MEMBER(Canvas, m_StartPointImage)));
    classInfo->AddProperty(NewSequenceChoice("Corner Point Image", TATTERLY_MEMBER(Canvas, m_CornerPointImage)));
    classInfo->AddProperty(NewSequenceChoice("End Point Image", TATTERLY_MEMBER(Canvas, m_EndPointImage)));
    classInfo->AddProperty(NewSequenceChoice("Path Empty Image", TATTERLY_MEMBER(Canvas, m_PathEmptyImage)));
    classInfo->AddProperty(NewSequenceChoice("Path Filled Image", TATTERLY_MEMBER(Canvas, m_PathFilledImage)));
    classInfo->AddProperty(NewFloat("Path Filled Tile Size", nullptr, TATTERLY_MEMBER(Canvas, m_PathFilledTileSize), 12.0f));
    classInfo->AddProperty(
        NewSequenceChoice("Path Filled End Sequence", TATTERLY_MEMBER(Canvas, m_PathFilledEndSequence)));
    classInfo->AddProperty(CAudioList::NewAudioChoice("Pick Up Tape Audio", TATTERLY_MEMBER(Canvas, m_PickUpTapeAudio)));
    classInfo->AddProperty(
        CAudioList::NewAudioChoice("Measure Segment Audio", TATTERLY_MEMBER(Canvas, m_MeasureSegmentAudio)));
    classInfo->AddProperty(CAudioList::NewAudioChoice("Retract Audio", TATTERLY_MEMBER(Canvas, m_RetractAudio)));
    // Time for each edge, so a larger value lays the pre-finished edges more slowly. At zero or
    // below Update does not lay them at all.
    classInfo->AddProperty(
        NewFloat("Auto Complete Speed", "Seconds Per Edge", TATTERLY_MEMBER(Canvas, m_AutoCompleteSpeed), 0.2f));
    classInfo->AddProperty(new CBoolProperty("Click Free Hovering", TATTERLY_MEMBER(Canvas, m_ClickFreeHovering),
                                             kPropertyListed, true, nullptr));
    classInfo->AddProperty(NewFloat("Retract ", "seconds", TATTERLY_MEMBER(Canvas, m_RetractSeconds), 0.6f));
}

CFrame* FrameNow(int32_t sequence)
{
    // Numbers of zero or less mean no picture, and the callers then draw nothing for it. The frame
    // is taken at a fixed time, so these pictures do not animate.
    CSequence* const found = sequence > 0 ? GetSequenceList().GetAt(sequence) : nullptr;
    return found ? found->GetFrameAtTime(1.0f) : nullptr;
}

float AngleOf(const CFPoint& vector)
{
    return std::atan2(vector.m_Y, vector.m_X);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CMeasurementsPath, CObject, 1.0f, &RegisterMeasurementsPath)
TATTERLY_IMPLEMENT_CLASS(CMeasurementsMicroGameCanvas, CSpriteAI, 1.0f, &RegisterMeasurementsMicroGameCanvas)

CMeasurementsMicroGameCanvas::~CMeasurementsMicroGameCanvas()
{
    DestroyMembers();
}

int32_t CMeasurementsMicroGameCanvas::GetPointCount() const
{
    // Zero without a path, so loops over the points need no check of m_Path.
    return m_Path ? m_Path->GetCount() : 0;
}

void CMeasurementsMicroGameCanvas::ChoosePathForLevel(int32_t level)
{
    const int32_t count = m_Paths.GetCount();
    // Draws at random from the whole list and keeps the first path whose range holds the level: a
    // path with levels 3 to 5 serves 3, 4 and 5. A path can be drawn more than once, so 50 draws
    // may miss a rare fit, and the fallback below then applies. A negative level fits no path;
    // testing it first keeps the unsigned casts from turning it into a huge number.
    for (int32_t attempt = 0; attempt < 50 && count > 0; ++attempt) {
        const CMeasurementsPath* const path = m_Paths[static_cast<int32_t>(GetLogicRandom().Next(count))];
        if (path && level >= 0 && path->m_MinLevel <= static_cast<uint32_t>(level) &&
            static_cast<uint32_t>(level) <= path->m_MaxLevel) {
            m_Path = path;
            return;
        }
    }
    // No path fits the level: the first one serves. A canvas without any path has nothing to measure and is
    // complete at once, so the game can still be confirmed.
    m_Path = count > 0 ? m_Paths[0] : nullptr;
}

void CMeasurementsMicroGameCanvas::Update(const CSpriteAIUpdateRecord& record)
{
    const float dt = record.m_Dt;
    // The path is chosen on the first update and then kept. With an empty list m_Path stays null
    // and this branch runs on every update.
    if (!m_Path) {
        if (CSprite* const sprite = GetOwner())
            sprite->SetSequence(0);
        ChoosePathForLevel(GetLevelSetService().Get().GetCurrentLevelIndex());
    }
    const float steps = static_cast<float>(m_PreFinishedSteps);
    // Counts laid edges, with fractions: at 0.2 seconds per edge an update of 0.05 seconds adds
    // 0.25. It stops for good once the player has reached a point, because TryAdvance has by then
    // turned the laid edges into m_Reached.
    if (m_PreFinishedSteps > 0 && m_PrePlaced < steps && m_Reached == 0 && m_AutoCompleteSpeed > 0.0f)
        m_PrePlaced = std::min(m_PrePlaced + dt / m_AutoCompleteSpeed, steps);
    const float n = static_cast<float>(GetPointCount());
    // Runs only after the "GameWon" message has made m_Retract positive. With 6 points and 0.6
    // seconds the tape loses 10 points a second and stops once m_Retract is 5 or more. A long
    // update that jumps past n is set back to n - 1, so progress does not fall below zero for a
    // fully measured path.
    if (m_Retract > 0.0f && m_Retract < n - 1.0f && m_RetractSeconds > 0.0f) {
        m_Retract += dt * n / m_RetractSeconds;
        if (m_Retract > n)
            m_Retract = n - 1.0f;
    }
    ForwardUpdate(record);
}

bool CMeasurementsMicroGameCanvas::IsComplete() const
{
    // Before the first update there may be paths in the list but none chosen yet, and that must
    // not count as complete.
    if (!m_Path)
        return m_Paths.GetCount() == 0;
    const float n = static_cast<float>(GetPointCount());
    // Laid edges number one less than the points they join: on a path of 4 points m_PrePlaced
    // completes it at 3, m_Reached at 4. The test for a positive m_PrePlaced keeps a path of one
    // point from being complete before it is touched.
    return (m_PrePlaced > 0.0f && m_PrePlaced + 1.0f >= n) || m_Reached >= GetPointCount();
}

int32_t CMeasurementsMicroGameCanvas::FindNearestPoint(const CFPoint& point, float slop) const
{
    int32_t nearest = -1;
    // Distances are compared squared, and the added 0.1 lets a point exactly at the slop distance
    // count: for 20 pixels, 400 is below 400.1. If no point is that near the answer is -1, and
    // between equally near points the lower index wins.
    float best = slop * slop + 0.1f;
    for (int32_t i = 0; i < GetPointCount(); ++i) {
        const float dx = m_Path->GetAt(i).m_X - point.m_X;
        const float dy = m_Path->GetAt(i).m_Y - point.m_Y;
        const float distance = dx * dx + dy * dy;
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

void CMeasurementsMicroGameCanvas::TryAdvance(const CFPoint& point)
{
    // Points are numbered from 0, so m_Reached is also the index of the next one. With 2.5 edges
    // laid and none reached, index 2 is expected, the last point the laid tape has fully got to.
    const int32_t expected = m_Reached + static_cast<int32_t>(m_PrePlaced);
    // Picking up the tape is more lenient than the later points: with the default slop of 20
    // pixels the first one may be 40 away. The expected point must also be the nearest, so a
    // position closer to another point is refused.
    const float slop = m_Reached == 0 ? 2.0f * m_AllowedClickSlop : m_AllowedClickSlop;
    if (FindNearestPoint(point, slop) != expected)
        return;
    PlayGameAudio(m_Reached == 0 ? m_PickUpTapeAudio : m_MeasureSegmentAudio);
    // The laid edges are now part of m_Reached; left in place they would be counted twice by the
    // next call and by GetProgress.
    m_PrePlaced = 0.0f;
    m_Reached = expected + 1;
    m_TapeEnd = point;
}

void CMeasurementsMicroGameCanvas::OnMessage(CMessage& message)
{
    const CSprite* const sprite = GetOwner();
    const CFPoint origin = sprite ? sprite->GetPosition() : CFPoint{};
    if (message.GetType() == CMouseDownMessage::GetTypeId()) {
        if (!message.IsHandled() && !IsComplete()) {
            const auto& press = static_cast<const CMouseDownMessage&>(message);
            // A press that misses the expected point is still used up. Once the path is complete,
            // presses and moves are left unhandled for others.
            message.SetHandled();
            TryAdvance({static_cast<float>(press.m_X) - origin.m_X, static_cast<float>(press.m_Y) - origin.m_Y});
        }
    } else if (message.GetType() == CMouseMovedMessage::GetTypeId()) {
        if (!message.IsHandled() && !IsComplete() && m_Reached > 0) {
            const auto& move = static_cast<const CMouseMovedMessage&>(message);
            message.SetHandled();
            // The loose end follows the cursor as soon as the tape is picked up, even when only
            // presses may advance it.
            m_TapeEnd = {static_cast<float>(move.m_X) - origin.m_X, static_cast<float>(move.m_Y) - origin.m_Y};
            if (m_ClickFreeHovering)
                TryAdvance(m_TapeEnd);
        }
    } else if (message.IsType("GameWon")) {
        // Any small positive value starts the retraction, since Update advances m_Retract only
        // when it is above zero.
        m_Retract = 0.01f;
        PlayGameAudio(m_RetractAudio);
    }
    CSpriteAI::OnMessage(message);
}

float CMeasurementsMicroGameCanvas::GetProgress() const
{
    const float n = static_cast<float>(GetPointCount());
    float progress = static_cast<float>(m_Reached);
    // Two laid edges join three points, hence the 1 in 1.1; the remaining 0.1 lets the tape stick
    // out a little past the last laid point. With m_PrePlaced at 2 this gives 3.1, and picking up
    // the tape there makes it 3. The limit n keeps a fully laid path from going beyond its last
    // point.
    if (m_PrePlaced != 0.0f)
        progress = std::min(static_cast<float>(m_Reached) + m_PrePlaced + 1.1f, n);
    return progress - m_Retract;
}

void CMeasurementsMicroGameCanvas::DrawSegment(CFrameInterface& frame, int32_t image, const CFPoint& from,
                                               const CFPoint& to, float& textureOffset, int32_t endSequence)
{
    const CFPoint vector{to.m_X - from.m_X, to.m_Y - from.m_Y};
    const float length = std::sqrt(vector.m_X * vector.m_X + vector.m_Y * vector.m_Y);
    const float angle = AngleOf(vector);
    CColor white;
    white.Set(255, 255, 255, 255);
    if (CFrame* const picture = FrameNow(image)) {
        const float tile = m_PathFilledTileSize > 0.0f ? m_PathFilledTileSize : 1.0f;
        // Carries the pattern on from the edge drawn before. With a tile of 12 and 50 pixels
        // already drawn, the picture is entered 2 pixels in; after an edge of 30 the offset is 80
        // and the next shift 8.
        const float shift = std::fmod(textureOffset, tile);
        const float width = static_cast<float>(picture->GetWidth());
        CBlitXParams blit(picture, from.m_X, from.m_Y, angle * kDegreesPerRadian, 1.0f, 1.0f, white, 0, 0.0f, 0.0f,
                          true);
        const float left = static_cast<float>(picture->GetLeft()) + shift;
        // The picture is cut to the edge's length, not repeated: an edge longer than the width
        // left after the shift is covered only that far.
        blit.m_SubRect = {left, static_cast<float>(picture->GetTop()), left + std::min(width - shift, length),
                          static_cast<float>(picture->GetTop() + picture->GetHeight())};
        // The pattern's running offset starts at the edge's far end point.
        blit.m_PivotX = shift;
        frame.Render(blit);
    }
    // Advances even when there is no picture, so the offset depends on the path alone.
    textureOffset += length;
    if (CFrame* const end = FrameNow(endSequence)) {
        // The edge runs from the loose end back along the tape, so half a turn makes the end
        // picture point outwards. An angle of 90 degrees becomes 270, and the result stays from 0
        // up to 360.
        float turned = std::fmod(angle + kTwoPi / 2.0f, kTwoPi);
        if (turned < 0.0f)
            turned += kTwoPi;
        CBlitXParams blit(end, from.m_X, from.m_Y, turned * kDegreesPerRadian, 1.0f, 1.0f, white, 0, 0.0f, 0.0f, true);
        frame.Render(blit);
    }
}

void CMeasurementsMicroGameCanvas::DrawPoints(CFrameInterface& frame, const CMeasurementsPath& path, float progress,
                                              bool reached)
{
    const int32_t n = path.GetCount();
    CColor white;
    white.Set(255, 255, 255, 255);
    float lastAngle = 0.0f;
    for (int32_t j = 0; j + 1 < n; ++j) {
        // Point j counts as reached from progress j + 1 on: at 2.5 points 0 and 1 are reached. Two
        // calls with opposite flags therefore split the points between them, which lets Draw put
        // the tape between the two groups.
        if ((progress >= static_cast<float>(j + 1)) != reached)
            continue;
        const CFPoint& point = path.GetAt(j);
        const CFPoint& next = path.GetAt(j + 1);
        lastAngle = AngleOf({next.m_X - point.m_X, next.m_Y - point.m_Y});
        if (CFrame* const picture = FrameNow(j == 0 ? m_StartPointImage : m_CornerPointImage)) {
            CBlitXParams blit(picture, point.m_X, point.m_Y, lastAngle * kDegreesPerRadian, 1.0f, 1.0f, white, 0,
                              0.0f, 0.0f, true);
            frame.Render(blit);
        }
        // With progress at exactly zero no tape is drawn, so its end is shown resting on the start
        // point, without rotation.
        if (j == 0 && progress == 0.0f)
            if (CFrame* const end = FrameNow(m_PathFilledEndSequence)) {
                CBlitXParams blit(end, point.m_X, point.m_Y, 0.0f, 1.0f, 1.0f, white, 0, 0.0f, 0.0f, true);
                frame.Render(blit);
            }
    }
    // The last point belongs to the unreached pass whatever the progress, so the tape is drawn
    // over it.
    if (!reached && n >= 2)
        if (CFrame* const last = FrameNow(m_EndPointImage)) {
            const CFPoint& point = path.GetAt(n - 1);
            CBlitXParams blit(last, point.m_X, point.m_Y, lastAngle * kDegreesPerRadian, 1.0f, 1.0f, white, 0, 0.0f,
                              0.0f, true);
            frame.Render(blit);
        }
}

void CMeasurementsMicroGameCanvas::Draw(const CSpriteAIDrawRecord& record)
{
    CSpriteAI::Draw(record);
    if (!record.m_Proxy)
        return;
    CFrameInterface& frame = *record.m_Proxy;
    // A path the designer is editing is shown as the player first sees it, before anything is measured.
    const CObject* const inEditor = GetLevelEditorService().Get().GetObjectInEditor();
    if (const auto* const edited = dynamic_cast<const CMeasurementsPath*>(inEditor))
        DrawUnmeasured(frame, *edited);
    if (!m_Path)
        return;
    const CMeasurementsPath& path = *m_Path;
    const int32_t n = path.GetCount();
    const float progress = GetProgress();
    DrawUnmeasured(frame, path, progress);

    float filled = progress;
    // While the laid tape waits to be picked up, its end sways every 600 milliseconds, from 0.015
    // of an edge behind its place to 0.045 ahead. Only the copy in filled sways; progress stays
    // steady, so points do not flip between reached and unreached.
    if (m_Reached < 1 && m_PrePlaced != 0.0f) {
        const float t = static_cast<float>(GetTimeMs64() % 600);
        filled += 0.03f * (std::sin(kTwoPi * t / 600.0f) + 0.5f);
    }
    if (filled > 0.0f) {
        const int32_t whole = static_cast<int32_t>(filled);
        const float fraction = filled - static_cast<float>(whole);
        if (whole > 0 && whole < n) {
            const CFPoint& before = path.GetAt(whole - 1);
            const CFPoint& after = path.GetAt(whole);
            // A fraction means laid or retracting tape, whose end lies on the edge: at 2.5 it is
            // halfway from point 1 to point 2. Without one, m_TapeEnd keeps the cursor position
            // set by OnMessage, and the tape stretches from the last reached point to the cursor.
            if (fraction > 0.0f)
                m_TapeEnd = {before.m_X + (after.m_X - before.m_X) * fraction,
                             before.m_Y + (after.m_Y - before.m_Y) * fraction};
            float offset = 0.0f;
            DrawSegment(frame, m_PathFilledImage, m_TapeEnd, before, offset, m_PathFilledEndSequence);
            // Goes back from the loose end to the start with one running offset. The pattern is
            // thus fixed to the loose end and slides along the earlier edges as the tape is
            // pulled. The 0 leaves out the end picture, which only the loose edge carries.
            for (int32_t j = whole - 1; j >= 1; --j)
                DrawSegment(frame, m_PathFilledImage, path.GetAt(j), path.GetAt(j - 1), offset, 0);
        } else if (whole >= n) {
            float offset = 0.0f;
            for (int32_t j = n - 1; j >= 1; --j)
                DrawSegment(frame, m_PathFilledImage, path.GetAt(j), path.GetAt(j - 1), offset, 0);
        }
    }
    // Drawn after the tape so that the reached points lie on top of it.
    DrawPoints(frame, path, progress, true);
}

void CMeasurementsMicroGameCanvas::DrawUnmeasured(CFrameInterface& frame, const CMeasurementsPath& path,
                                                  float progress)
{
    // DrawSegment needs a running offset, but it begins at zero here and the empty path has no use
    // for the final value.
    float unused = 0.0f;
    for (int32_t j = path.GetCount() - 1; j >= 1; --j)
        DrawSegment(frame, m_PathEmptyImage, path.GetAt(j), path.GetAt(j - 1), unused, 0);
    DrawPoints(frame, path, progress, false);
}

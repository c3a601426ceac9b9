/*
 * Moves, draws, hit-tests and collides one playfield sprite. The four draw passes go through
 * DrawPass, which turns position, angle and scale into a proxy frame and calls the AI and the
 * plug-ins around the sprite's own picture. GetBounds and HitTestPoint run the same passes into a
 * recording frame or a one-pixel frame, while CollidesWith and HitTestCollisionParts read the
 * frames given by the virtual collision-part methods. Update runs AI, motion and plug-ins in that
 * order, under a stack record that the destructor marks if the sprite dies on the way. The picture
 * is looked up from m_ImageSequence on each use, so the frame index is checked against the
 * sequence's count each time.
 */
#include "game/framework/sprites/Sprite.h"

#include "core/timing/PerformanceMonitor.h"
#include "object/properties/Formula.h"
#include "object/properties/FPointProperty.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/ObjectProperty.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "object/properties/UintProperty.h"
#include "graphics/blit/BlitAsShadow.h"
#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/blit/shapes/HitPolygon.h"
#include "graphics/frames/colours/HueRemapFrameProperty.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/FrameSettings.h"
#include "graphics/frames/frame/Rect.h"
#include "graphics/frames/proxies/GetBoundsProxyFrame.h"
#include "graphics/frames/proxies/OffsetRotateScaleProxyFrame.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "game/framework/services/LevelEditorService.h"
#include "game/framework/sprites/DraggedSprite.h"
#include "game/framework/sprites/FixedStep.h"
#include "game/framework/sprites/SequenceById.h"
#include "game/framework/sprites/SpriteAI.h"
#include "game/framework/sprites/SpriteSequenceProperties.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr float kFullTurn = 6.2831855f;

// One record per sprite update under way, the innermost first. A sprite destroyed while it is being updated (by its
// own AI, or by another sprite's update nested inside its own) marks its records, so that no update goes on with it.
struct CSpriteUpdateFrame {
    CSprite* m_Sprite = nullptr;
    bool m_Destroyed = false;
    CSpriteUpdateFrame* m_Outer = nullptr;
};

// Head of a linked list whose records live on the call stack inside CSpriteUpdateScope. It is a
// plain global without a lock, so updating and destroying sprites belong on one thread.
CSpriteUpdateFrame* g_UpdateFrames = nullptr;

// Pushes a record for the length of one update.
class CSpriteUpdateScope {
public:
    // The old head is stored as m_Outer before this record becomes the head. When sprite A's
    // update runs B's, the list reads B, A, null.
    explicit CSpriteUpdateScope(CSprite* sprite) : m_Frame{sprite, false, g_UpdateFrames} { g_UpdateFrames = &m_Frame; }
    // Pops by restoring the outer record, which is right only if scopes end in reverse order of
    // their start; a local variable in Update guarantees that.
    ~CSpriteUpdateScope() { g_UpdateFrames = m_Frame.m_Outer; }
    // A copy would pop the list a second time, and the list points at the record inside this very
    // object.
    CSpriteUpdateScope(const CSpriteUpdateScope&) = delete;
    CSpriteUpdateScope& operator=(const CSpriteUpdateScope&) = delete;

    // Reads the record on the stack and not the sprite, so it may be asked after the sprite's
    // memory is gone.
    bool IsSpriteDestroyed() const { return m_Frame.m_Destroyed; }

private:
    CSpriteUpdateFrame m_Frame;
};

// Named with the sprite class for the profiler's list; nothing starts them.
CPerformanceMonitor g_PolygonCheckCollideMonitor("PolygonCheckCollide", 0, 0.0f);
CPerformanceMonitor g_AutoCollidePolygonsMonitor("AutoCollidePolygons", 0, 0.0f);

enum EPass : int32_t { PassPre, PassMain, PassPost, PassDeferred };

// An angle brought into 0 .. 2 pi.
float WrapAngle(float angle)
{
    // fmod keeps the sign of its argument, so a negative angle needs one more turn: -1 stays -1
    // and then becomes about 5.283, while 7 becomes about 0.717.
    float wrapped = std::fmod(angle, kFullTurn);
    if (wrapped < 0.0f)
        wrapped += kFullTurn;
    return wrapped;
}

// White at full alpha is the tint that changes nothing, which lets DrawOwnImage use a plain blit.
bool IsOpaqueWhite(const CColor& color)
{
    return color.m_Red == 255 && color.m_Green == 255 && color.m_Blue == 255 && color.m_Alpha == 255;
}

// Visible, interactive and not deleted: what touching and colliding ask of both sprites.
bool IsTouchable(const CSprite& sprite)
{
    // HasFlags wants every bit of its mask, so flags 0x03 pass, 0x01 fail for want of the
    // interactive bit, and 0x07 fail because of the deleted bit.
    return sprite.HasFlags(SpriteVisible | SpriteInteractive) && !sprite.HasFlags(SpriteDeleted);
}

// One collision part placed on the playfield, seen the way pixel collisions see frames. A run-length frame is
// expanded into a plain frame of the default depth first. Of two plain frames only 32-bit ones are compared; plain
// frames of other formats never collide. Each pixel is judged in its own frame's format, so frames of two depths
// never read each other's bytes: at 32 bits a pixel is solid where its alpha is set (transparent black, the colour
// an expanded frame has around its runs, is not solid), at other depths where it is not zero.
class CCollisionSurface {
public:
    // A plain frame is kept by pointer and not copied, so it must outlive the surface.
    CCollisionSurface(const CFrame& frame, int32_t x, int32_t y) : m_Frame(&frame), m_FrameX(x), m_FrameY(y)
    {
        frame.GetRect(m_Rect);
        m_Rect.Offset(x, y);
        if (!frame.IsRunLength())
            return;
        // Stays null if the expansion fails; Overlaps then answers false for this surface.
        m_Frame = nullptr;
        if (CopyIntoPlainFrame(frame, GetDefaultBitDepth(), m_Expanded)) {
            // The copy's corner is at its origin, so its pixels are read from the rectangle's corner.
            m_Frame = &m_Expanded;
            // With a frame rectangle starting at -5 and x at 100, the rectangle's left is 95, and
            // playfield column 97 is read from column 2 of the copy.
            m_FrameX = m_Rect.m_Left;
            m_FrameY = m_Rect.m_Top;
        }
    }
    // m_Frame may point at this object's own m_Expanded; a memberwise copy would point into the
    // other object.
    CCollisionSurface(const CCollisionSurface&) = delete;
    CCollisionSurface& operator=(const CCollisionSurface&) = delete;

    bool Overlaps(const CCollisionSurface& other) const
    {
        if (!m_Frame || !other.m_Frame)
            return false;
        const bool eitherExpanded = IsExpanded() || other.IsExpanded();
        // The 32-bit rule is dropped as soon as one side was expanded, so an expanded frame is
        // also compared with a plain frame of another depth.
        if (!eitherExpanded && (m_Frame->GetBitDepth() != 32 || other.m_Frame->GetBitDepth() != 32))
            return false;
        CRect overlap;
        if (!overlap.Intersect(m_Rect, other.m_Rect))
            return false;
        // Right and bottom are exclusive. The scan ends at the first pixel solid in both, so its
        // worst case is a large overlap with no hit.
        for (int32_t py = overlap.m_Top; py < overlap.m_Bottom; ++py)
            for (int32_t px = overlap.m_Left; px < overlap.m_Right; ++px)
                if (IsSolid(px, py) && other.IsSolid(px, py))
                    return true;
        return false;
    }

private:
    bool IsExpanded() const { return m_Frame == &m_Expanded; }

    bool IsSolid(int32_t px, int32_t py) const
    {
        const uint32_t value = m_Frame->GetPixel(px - m_FrameX, py - m_FrameY);
        // Alpha is the top byte at 32 bits: 0xFF000000 is opaque black and solid, 0x00123456 has
        // colour but no alpha and is not.
        return m_Frame->GetBitDepth() == 32 ? (value >> 24) != 0 : value != 0;
    }

    // The caller's frame, or m_Expanded for a run-length one, or null when there is nothing to
    // compare.
    const CFrame* m_Frame;
    CFrame m_Expanded;
    // The frame's rectangle in playfield coordinates, used to find the shared area before any
    // pixel is read.
    CRect m_Rect;
    // The playfield place of the frame's pixel (0, 0), subtracted in IsSolid to get back to frame
    // coordinates.
    int32_t m_FrameX;
    int32_t m_FrameY;
};

// Only the members named here are known to the property system. Velocity, acceleration, tint, hue
// style and frame position are run-time state and are not registered.
void RegisterSpriteProperties(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CJStringProperty("Scripting Name", TATTERLY_MEMBER(CSprite, m_ScriptingName),
                                                kPropertyListed, "", nullptr, 1));
    // The two GetLastProperty calls below act on the property just added, so nothing may be added
    // between them and this line.
    classInfo->AddProperty(new CObjectProperty("PlugIns", TATTERLY_MEMBER(CSprite, m_PlugIns), kPropertyListed));
    // Most sprites have no plug-ins, and their files say nothing of them.
    classInfo->GetLastProperty()->SetSkipWhenDefault(true);
    classInfo->GetLastProperty()->SetWriteWhenEmpty(false);
    classInfo->AddProperty(new CPObjectProperty("AI", TATTERLY_MEMBER(CSprite, m_AI), CSpriteAI::SGetClassInfo(),
                                                kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(new CListProperty("Image Sequence", TATTERLY_MEMBER(CSprite, m_ImageSequence),
                                             &GetSequenceList(), kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(new CFPointProperty("Position", TATTERLY_MEMBER(CSprite, m_Position), kPropertyListed, 0.0f,
                                               0.0f, nullptr));
    auto* const angle =
        new CFloatProperty("Angle", "Rad", TATTERLY_MEMBER(CSprite, m_Angle), kPropertyListed, 0.0f, nullptr, 0.0f,
                           0.0f, 0.0f);
    // The member itself stays in radians, which WrapAngle and RotateVector work with.
    angle->SetFormula(GetDegreesFormula());
    classInfo->AddProperty(angle);
    classInfo->AddProperty(
        new CFPointProperty("Scale", TATTERLY_MEMBER(CSprite, m_Scale), kPropertyListed, 1.0f, 1.0f, nullptr));
    classInfo->AddProperty(new CUintProperty("Flags", TATTERLY_MEMBER(CSprite, m_Flags), kPropertyHidden,
                                             SpriteDefaultFlags, nullptr, 0, 0));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CSprite, CObject, 1.0f, &RegisterSpriteProperties)

CSprite* GetCurrentlyUpdatingSprite()
{
    // Looks at the innermost record only: if that sprite was destroyed the answer is null, even
    // while an outer sprite's update is still running.
    return g_UpdateFrames && !g_UpdateFrames->m_Destroyed ? g_UpdateFrames->m_Sprite : nullptr;
}

CSprite::CSprite()
{
    ConstructMembers();
    // The neutral tint, with which DrawOwnImage honours m_ImageBlitType.
    m_Color.Set(255, 255, 255, 255);
    m_ImageBlitType = &GetBlitTrans();
    m_PlugIns.SetSprite(this);
}

CSprite::~CSprite()
{
    ReleaseDraggedSprite(this);
    // Goes through the whole list without stopping at the first match, because a sprite whose
    // Update was entered again from inside itself has several records.
    for (CSpriteUpdateFrame* frame = g_UpdateFrames; frame; frame = frame->m_Outer)
        if (frame->m_Sprite == this)
            frame->m_Destroyed = true;
    // The "AI" property deletes the head, and each AI its successor; the plug-ins go with their container.
    DestroyMembers();
}

// In the main pass the plug-ins enclose the picture and the AI (OnDrawBegin, picture, AI,
// OnDrawEnd); in the other passes the AI comes first and the plug-ins after it.
void CSprite::DrawPass(CFrameInterface& target, int32_t pass)
{
    if (!HasFlags(SpriteVisible))
        return;
    COffsetRotateScaleProxyFrame proxy;
    proxy.SetTarget(&target);
    proxy.SetScaleXY({m_Scale.m_X, m_Scale.m_Y});
    // The proxy takes degrees: an angle of about 1.5708 radians becomes 90.
    proxy.SetRotation(m_Angle / kRadiansPerDegree);
    proxy.SetOffset({m_Position.m_X, m_Position.m_Y});
    const CSpriteAIDrawRecord record{this, &proxy, &target};
    const CPlugInDrawInfo plugInRecord{&proxy, &target};
    // The AI's owner is set anew before its hooks run, as Update and OnMessage do too.
    if (m_AI)
        m_AI->SetOwner(this);
    switch (pass) {
    case PassPre:
        if (m_AI)
            m_AI->PreDraw(record);
        m_PlugIns.OnPreDraw(plugInRecord);
        break;
    case PassMain:
        m_PlugIns.OnDrawBegin(plugInRecord);
        // m_DeferredImage moves the picture from this pass to the deferred one. The two tests are
        // opposites, so a round of all four passes draws it once.
        if (!m_DeferredImage)
            DrawOwnImage(proxy);
        if (m_AI)
            m_AI->Draw(record);
        m_PlugIns.OnDrawEnd(plugInRecord);
        break;
    case PassPost:
        if (m_AI)
            m_AI->PostDraw(record);
        m_PlugIns.OnPostDraw(plugInRecord);
        break;
    // Takes PassDeferred and any value outside the enum.
    default:
        if (m_DeferredImage)
            DrawOwnImage(proxy);
        if (m_AI)
            m_AI->DrawDeferred(record);
        m_PlugIns.OnDrawDeferred(plugInRecord);
        break;
    }
}

void CSprite::DrawOwnImage(CFrameInterface& proxy)
{
    CSequence* const sequence = GetSequence();
    if (!sequence || m_FrameIndex < 0 || m_FrameIndex >= sequence->GetCount())
        return;
    // Pictures for the editor are left out of play here, and so also out of GetBounds and
    // HitTestPoint, which draw through this method. GetCurrentFrame makes no such test.
    if (IsSequenceEditorOnly(*sequence) && !GetLevelEditorService().Get().IsOpen())
        return;
    CFrame* frame = sequence->GetFrame(m_FrameIndex);
    if (!frame)
        return;
    // A style of -1 means no remapping; when no remapped frame is returned, the original one is
    // drawn.
    if (m_HueStyle != -1) {
        if (CFrame* const remapped = GetHueRemappedFrame(*frame, m_HueStyle))
            frame = remapped;
    }
    if (IsOpaqueWhite(m_Color)) {
        // Placed at 0, 0 because the proxy already adds the sprite's position, angle and scale. A
        // null blit type falls back to the transparent blit.
        proxy.BlitAt(*frame, 0, 0, m_ImageBlitType ? *m_ImageBlitType : GetBlitTrans());
        return;
    }
    // The tinted path passes neutral place, rotation and scale for the same reason, and does not
    // use m_ImageBlitType.
    CBlitXParams blit(frame, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, m_Color, 0, 0.0f, 0.0f, true);
    proxy.Render(blit);
}

void CSprite::Draw(CFrameInterface& target)
{
    DrawPass(target, PassMain);
}

void CSprite::PreDraw(CFrameInterface& target)
{
    DrawPass(target, PassPre);
}

void CSprite::PostDraw(CFrameInterface& target)
{
    DrawPass(target, PassPost);
}

void CSprite::DrawDeferred(CFrameInterface& target)
{
    DrawPass(target, PassDeferred);
}

// Calls the virtual passes, so a derived sprite's own drawing also counts in GetBounds and
// HitTestPoint.
void CSprite::DrawAllPasses(CFrameInterface& target)
{
    PreDraw(target);
    Draw(target);
    PostDraw(target);
    DrawDeferred(target);
}

void CSprite::DrawShadow(CFrameInterface& target)
{
    if (!HasFlags(SpriteVisible) || HasFlags(SpriteNoShadow))
        return;
    CFrame* const frame = GetCurrentFrame();
    if (!frame)
        return;
    // Drawn straight to the target and not through the proxy, so angle and scale do not affect the
    // shadow. A sprite at (100, 50) has it placed at (110, 60).
    target.BlitAt(*frame, RoundFloatToInt(m_Position.m_X) + kSpriteShadowOffsetX,
                  RoundFloatToInt(m_Position.m_Y) + kSpriteShadowOffsetY, GetBlitAsShadow());
    if (m_AI)
        m_AI->ShadowHook(this, target);
}

void CSprite::ForwardToAI(int32_t value)
{
    if (m_AI)
        m_AI->Notify(this, value);
}

void CSprite::PreloadFrame(CFrameInterface&)
{
    if (HasFlags(SpriteVisible))
        GetCurrentFrame();
}

void CSprite::Update()
{
    // Plug-ins start on the first step, before the record is pushed, so GetCurrentlyUpdatingSprite
    // does not yet name this sprite while they start.
    if (!m_Started)
        StartPlugIns();
    const CSpriteUpdateScope scope(this);
    if (m_AI) {
        m_AI->SetOwner(this);
        if (!m_AI->HasBeenUpdated()) {
            // Set before Start is called, so an Update entered from inside Start does not start
            // the AI a second time.
            m_AI->SetHasBeenUpdated(true);
            m_AI->Start();
        }
        // Start may have destroyed the sprite or removed its AI. The record must be asked first,
        // since reading m_AI touches the sprite.
        if (!scope.IsSpriteDestroyed() && m_AI)
            m_AI->Update(CSpriteAIUpdateRecord{this, kFixedStep});
    }
    // Destroyed during its AI's update: nothing of it may be touched any more.
    if (scope.IsSpriteDestroyed())
        return;
    // Velocity changes before the position does, and both are per step, with no multiplication by
    // kFixedStep. From rest with an acceleration of 1, the sprite moves 1, then 2, and stands at 3
    // after two steps.
    if (!HasFlags(SpriteNoMotion)) {
        m_Velocity.m_X += m_Acceleration.m_X;
        m_Velocity.m_Y += m_Acceleration.m_Y;
        m_Position.m_X += m_Velocity.m_X;
        m_Position.m_Y += m_Velocity.m_Y;
    }
    // Whether the plug-ins finished tells the sprite nothing.
    CPlugInUpdateInfo plugInStep{kFixedStep, false};
    // Runs after the motion, so plug-ins see this step's position; SpriteNoMotion does not hold
    // them back.
    m_PlugIns.Update(plugInStep);
}

void CSprite::OnMessage(CMessage& message)
{
    if (m_AI) {
        m_AI->SetOwner(this);
        m_AI->OnMessage(message);
    }
    if (m_PlugIns.GetSprite() != this)
        m_PlugIns.SetSprite(this);
    m_PlugIns.OnMessage(message);
}

void CSprite::FillEditTransform(CEditTransformRecord& record)
{
    // GetPosition is virtual. For a plain sprite the offset comes out as zero; a derived class
    // that reports another place gets the difference.
    const CFPoint reference = GetPosition();
    record.m_Offset = {m_Position.m_X - reference.m_X, m_Position.m_Y - reference.m_Y};
    record.m_Scale = 1.0f;
    record.m_Rotation = 0.0f;
    record.m_StepX = 0.1f;
    record.m_StepY = 0.1f;
}

void CSprite::SetVelocity(const CSprite& other)
{
    m_Velocity = other.m_Velocity;
}

void CSprite::ScaleAbout(float factorX, float factorY, const CFPoint& pivot, bool keepScale)
{
    // With keepScale only the place changes: the sprite moves towards or away from the pivot at
    // its old size.
    if (!keepScale) {
        m_Scale.m_X *= factorX;
        m_Scale.m_Y *= factorY;
        // A mirrored sprite is kept as a positive scale with the angle mirrored instead.
        for (float* const component : {&m_Scale.m_X, &m_Scale.m_Y}) {
            // With a scale of 1, an angle of 0.5 and factorX -1, the scale returns to 1 and the
            // angle becomes about 5.783. If both components are negative, the angle is mirrored
            // twice and ends where it began.
            if (*component < 0.0f) {
                *component = -*component;
                m_Angle = WrapAngle(-m_Angle);
            }
        }
    }
    // Uses the signed factor, so a negative one carries the sprite to the other side: pivot 100,
    // position 130 and factor -2 give 40.
    m_Position.m_X = pivot.m_X + (m_Position.m_X - pivot.m_X) * factorX;
    m_Position.m_Y = pivot.m_Y + (m_Position.m_Y - pivot.m_Y) * factorY;
}

void CSprite::SetScale(const CFPoint& scale)
{
    m_Scale = scale;
}

void CSprite::SetUniformScale(float scale)
{
    m_Scale = {scale, scale};
}

CFPoint CSprite::GetScale() const
{
    return m_Scale;
}

bool CSprite::QueryAI(int32_t question, int32_t argument)
{
    if (!HasFlags(SpriteInteractive))
        return true;
    return m_AI ? m_AI->Query(this, question, argument) : false;
}

void CSprite::GetBounds(CRect& bounds)
{
    CGetBoundsProxyFrame recorder;
    // Real draw passes run here, so the draw hooks of the AI and the plug-ins are called as well.
    // A hidden sprite draws nothing and gives an all-zero rectangle.
    DrawAllPasses(recorder);
    bounds = recorder.GetBounds();
    // A sprite that drew nothing (its picture missing from the data) covers no pixel but still stands where it
    // stands: what is placed by its bounds (a store's "Sell" tag) stays at its place, not at the screen's corner.
    if (bounds.m_Left == 0 && bounds.m_Top == 0 && bounds.m_Right == 0 && bounds.m_Bottom == 0)
        return;
    // A sprite at x 200.6 whose drawing starts at 190 gets a left edge of 190 - 201 = -11.
    bounds.Offset(-RoundFloatToInt(m_Position.m_X), -RoundFloatToInt(m_Position.m_Y));
}

CFPoint CSprite::GetPosition() const
{
    return m_Position;
}

bool CSprite::TouchesSprite(const CSprite& other) const
{
    if (!IsTouchable(*this) || !IsTouchable(other))
        return false;
    constexpr float kOtherHalfWidth = 16.0f;
    constexpr float kOtherHalfHeight = 9.0f;
    const float dx = std::fabs(m_Position.m_X - other.m_Position.m_X);
    const float dy = std::fabs(m_Position.m_Y - other.m_Position.m_Y);
    // Compares fixed boxes around the two positions and ignores picture, scale and angle. They
    // touch up to and including 24 pixels apart in x and 17 in y.
    return dx <= kSpriteTouchHalfSize + kOtherHalfWidth && dy <= kSpriteTouchHalfSize + kOtherHalfHeight;
}

// Tests each part of one sprite against each part of the other, pixel by pixel, with neither scale
// nor angle applied.
bool CSprite::CollidesWith(CSprite& other)
{
    if (!IsTouchable(*this) || !IsTouchable(other))
        return false;
    const int32_t x = RoundFloatToInt(m_Position.m_X);
    const int32_t y = RoundFloatToInt(m_Position.m_Y);
    const int32_t otherX = RoundFloatToInt(other.m_Position.m_X);
    const int32_t otherY = RoundFloatToInt(other.m_Position.m_Y);
    for (int32_t i = 0; i < other.GetCollisionPartCount(); ++i) {
        CFrame* const theirs = other.GetCollisionPart(i);
        if (!theirs)
            continue;
        const CFPoint theirOffset = other.GetCollisionPartOffset(i);
        // Built in the outer loop so that a run-length part is expanded once and not for each part
        // of this sprite. Positions are rounded but part offsets are cut towards zero: 10.6 with
        // an offset of 2.9 gives 11 + 2 = 13.
        const CCollisionSurface theirSurface(*theirs, otherX + static_cast<int32_t>(theirOffset.m_X),
                                             otherY + static_cast<int32_t>(theirOffset.m_Y));
        for (int32_t j = 0; j < GetCollisionPartCount(); ++j) {
            CFrame* const mine = GetCollisionPart(j);
            if (!mine)
                continue;
            const CFPoint myOffset = GetCollisionPartOffset(j);
            const CCollisionSurface mySurface(*mine, x + static_cast<int32_t>(myOffset.m_X),
                                              y + static_cast<int32_t>(myOffset.m_Y));
            if (mySurface.Overlaps(theirSurface))
                return true;
        }
    }
    return false;
}

// A shape returned here replaces the drawn-pixel test in HitTestPoint.
const CHitPolygon* CSprite::GetCustomShape()
{
    return m_AI ? m_AI->GetCustomShape() : nullptr;
}

// The plain sprite is one part: its current frame with no offset. A class overriding this must
// keep GetCollisionPartCount and GetCollisionPartOffset in step with it; a null part is skipped by
// the callers.
CFrame* CSprite::GetCollisionPart(int32_t)
{
    return GetCurrentFrame();
}

CFrame* CSprite::GetCurrentFrame()
{
    CSequence* const sequence = GetSequence();
    // SetFrame stores any index, and an unknown sequence id leaves the old index in place, so the
    // range is tested here before the frame is fetched.
    if (!sequence || m_FrameIndex < 0 || m_FrameIndex >= sequence->GetCount())
        return nullptr;
    return sequence->GetFrame(m_FrameIndex);
}

int32_t CSprite::GetCollisionPartCount()
{
    return 1;
}

CFPoint CSprite::GetCollisionPartOffset(int32_t)
{
    return {};
}

bool CSprite::HasFlags(uint32_t mask) const
{
    // A mask of 0 asks for nothing and gives true.
    return (m_Flags & mask) == mask;
}

void CSprite::SetVisible(bool visible)
{
    m_Flags = visible ? (m_Flags | SpriteVisible) : (m_Flags & ~SpriteVisible);
}

void CSprite::SetNoShadow(bool noShadow)
{
    m_Flags = noShadow ? (m_Flags | SpriteNoShadow) : (m_Flags & ~SpriteNoShadow);
}

void CSprite::AdoptAI(std::unique_ptr<CSpriteAI> ai)
{
    // Ownership leaves the unique_ptr here; an empty one passes null, which AddAI ignores.
    AddAI(ai.release());
}

void CSprite::AddAI(CSpriteAI* ai)
{
    if (!ai)
        return;
    ai->SetOwner(this);
    if (!m_AI) {
        m_AI = ai;
    } else {
        // Walks to the tail, so AIs stand in the order they were added. An AI already in this
        // chain must not be added again, or the links would form a loop.
        CSpriteAI* last = m_AI;
        while (last->GetSuccessor())
            last = last->GetSuccessor();
        last->ReplaceSuccessor(ai);
    }
    // Called last, when the AI has its owner and can already be found in the chain by
    // FindAIOfClass.
    ai->OnAttach(this);
}

CSpriteAI* CSprite::FindAIOfClass(const CClassInfo* classInfo) const
{
    for (CSpriteAI* ai = m_AI; ai; ai = ai->GetSuccessor())
        if (ai->IsKindOf(classInfo))
            return ai;
    return nullptr;
}

void CSprite::AddPlugIn(CSpritePlugIn* plugIn)
{
    if (!plugIn)
        return;
    m_PlugIns.Append(plugIn);
    // The plug-in gets its sprite before Start, which may need it.
    plugIn->SetSprite(this);
    plugIn->Start(CPlugInStartContext{});
}

CSpritePlugIn* CSprite::FindPlugInOfClass(const CClassInfo* classInfo)
{
    if (!classInfo)
        return &m_PlugIns;
    for (int32_t i = 0; i < m_PlugIns.GetChildCount(); ++i)
        if (CSpritePlugIn* const child = m_PlugIns.GetChild(i); child && child->IsKindOf(classInfo))
            return child;
    return nullptr;
}

void CSprite::StartPlugIns()
{
    // Set first, so an Update entered while the plug-ins start does not start them again. The flag
    // is tested in Update only; a direct call here always starts the container.
    m_Started = true;
    m_PlugIns.SetSprite(this);
    m_PlugIns.Start(CPlugInStartContext{});
}

void CSprite::SetPosition(float x, float y)
{
    m_Position = {x, y};
}

void CSprite::SetOpacity(float opacity)
{
    // Values outside 0 to 1 are clamped before conversion: 1.5 gives an alpha of 255, 0.2 gives
    // 51.
    const float clamped = opacity < 0.0f ? 0.0f : (opacity > 1.0f ? 1.0f : opacity);
    m_Color.Set(m_Color.m_Red, m_Color.m_Green, m_Color.m_Blue, RoundFloatToInt(clamped * 255.0f));
}

void CSprite::SetFrame(float frame)
{
    m_FramePosition = frame;
    // Floor and not a cast alone: -0.25 becomes -1, which draws nothing, where a cast would give
    // frame 0.
    m_FrameIndex = static_cast<int32_t>(std::floor(frame));
}

bool CSprite::AdvanceFrame(float dt)
{
    CSequence* const sequence = GetSequence();
    if (!sequence)
        return false;
    const int32_t count = sequence->GetCount();
    // An empty sequence has no end to pass, so the frame goes back to 0 and no wrap is reported.
    if (count <= 0) {
        SetFrame(0.0f);
        return false;
    }
    const float frames = static_cast<float>(count);
    // With 10 frames at 15 per second, a step of 1/60 s adds 0.25: 9.9 becomes 10.15 and wraps to
    // 0.15, keeping the fraction so the rate stays even.
    float position = m_FramePosition + sequence->GetFramesPerSecond() * dt;
    bool wrapped = false;
    if (position >= frames) {
        wrapped = true;
        position -= frames;
        // One length is taken off at most. With 4 frames, a position of 9.5 becomes 5.5, is still
        // past the end and restarts at 0.
        if (position >= frames)
            position = 0.0f;
    }
    SetFrame(position);
    return wrapped;
}

CSequence* CSprite::GetSequence() const
{
    return FindSequenceById(m_ImageSequence);
}

void CSprite::SetSequence(int32_t id)
{
    // The id is stored even if the list does not know it; the sprite then has no picture and its
    // frame position is left alone.
    m_ImageSequence = id;
    if (id == 0)
        return;
    const CSequence* const sequence = GetSequence();
    if (!sequence)
        return;
    const int32_t count = sequence->GetCount();
    // The frame carries over when the new sequence has it, so a caller wanting the animation from
    // its start must call SetFrame as well. Frame position 7.6 in a sequence of 5 becomes exactly
    // 4.
    if (m_FrameIndex >= count) {
        const int32_t last = count > 0 ? count - 1 : 0;
        m_FrameIndex = last;
        m_FramePosition = static_cast<float>(last);
    }
}

float CSprite::GetBaseY() const
{
    const CSequence* const sequence = GetSequence();
    // Without a sequence there is no sort offset, and the position's y is used as it is.
    return sequence ? m_Position.m_Y - GetSequenceYSort(*sequence) : m_Position.m_Y;
}

bool CSprite::MoveTowards(const CFPoint& point, float distance)
{
    const float dx = point.m_X - m_Position.m_X;
    const float dy = point.m_Y - m_Position.m_Y;
    const float squared = dx * dx + dy * dy;
    // Comparing squares saves the root, and a sprite already on the point returns here, so the
    // division below never has a zero root.
    if (squared <= distance * distance) {
        m_Position = point;
        return true;
    }
    // The share of the way to go: a point 30 and 40 away with distance 10 gives 10 / 50 = 0.2, a
    // move of 6 and 8.
    const float step = distance / std::sqrt(squared);
    m_Position.m_X += dx * step;
    m_Position.m_Y += dy * step;
    return false;
}

void CSprite::RotateAbout(float angle, const CFPoint& pivot, bool keepAngle)
{
    // With keepAngle the sprite circles the pivot without turning itself.
    if (!keepAngle)
        m_Angle = WrapAngle(m_Angle + angle);
    CFrameInterface::CFloatPoint offset{m_Position.m_X - pivot.m_X, m_Position.m_Y - pivot.m_Y};
    RotateVector(offset, angle);
    m_Position = {pivot.m_X + offset.m_X, pivot.m_Y + offset.m_Y};
}

float CSprite::DistanceSquaredTo(const CSprite& other) const
{
    const float dx = m_Position.m_X - other.m_Position.m_X;
    const float dy = m_Position.m_Y - other.m_Position.m_Y;
    // No root is taken, so compare the result with a squared radius: 3 and 4 apart gives 25.
    return dx * dx + dy * dy;
}

bool CSprite::HitTestPoint(float x, float y, int32_t threshold)
{
    if (!HasFlags(SpriteVisible))
        return false;
    // The shape is tested around the position alone: angle, scale and threshold have no part in
    // it.
    if (const CHitPolygon* const shape = GetCustomShape())
        return shape->ContainsPoint(x - m_Position.m_X, y - m_Position.m_Y);

    // One pixel placed where the point is, so every pass, rotation, scale and tint counts as it does on screen.
    // Frames keep their corner in 16 bits; a point beyond that (or not a number) is off any screen. The range is
    // tested on the floats, before a conversion that would be undefined for them.
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    // Written as a negated range test because comparisons with NaN are false, so NaN ends here
    // too.
    if (!(fx >= INT16_MIN && fx <= INT16_MAX && fy >= INT16_MIN && fy <= INT16_MAX))
        return false;
    const int32_t px = static_cast<int32_t>(fx);
    const int32_t py = static_cast<int32_t>(fy);
    CFrame pixel;
    if (pixel.Create(1, 1, GetDefaultBitDepth()) == 0)
        return false;
    pixel.Clear();
    // Puts the frame's only pixel at the tested point, so the sprite draws at its usual
    // coordinates and just this pixel receives anything.
    pixel.SetCornerOffset(px, py);
    // Draw hooks can ask IsHitTestDrawing to tell this from drawing on screen. The old value is
    // put back, not false, so a nested test leaves the outer one's mark in place.
    const bool wasHitTesting = m_HitTestDrawing;
    m_HitTestDrawing = true;
    DrawAllPasses(pixel);
    m_HitTestDrawing = wasHitTesting;

    CColor color;
    pixel.GetPixelColor(px, py, color);
    if (threshold <= 0)
        return color.m_Red != 0 || color.m_Green != 0 || color.m_Blue != 0 || color.m_Alpha != 0;
    // Strictly above: a threshold of 128 needs an alpha of at least 129.
    return color.m_Alpha > threshold;
}

bool CSprite::HitTestCollisionParts(float x, float y)
{
    // A zero scale would divide by zero below. Only SpriteInteractive is asked for here, not
    // SpriteVisible.
    if (!HasFlags(SpriteInteractive) || m_Scale.m_X == 0.0f || m_Scale.m_Y == 0.0f)
        return false;
    CFrameInterface::CFloatPoint local{x - m_Position.m_X, y - m_Position.m_Y};
    // Undoes the drawing transform in reverse order: position off, angle back, then scale divided
    // out. With the sprite at (100, 100), angle 0 and scale 2, the point (120, 100) gives 20 / 2 +
    // 100 = 110 for x.
    RotateVector(local, -m_Angle);
    local.m_X = local.m_X / m_Scale.m_X + m_Position.m_X;
    local.m_Y = local.m_Y / m_Scale.m_Y + m_Position.m_Y;
    for (int32_t i = 0; i < GetCollisionPartCount(); ++i) {
        CFrame* const part = GetCollisionPart(i);
        if (!part)
            continue;
        const CFPoint offset = GetCollisionPartOffset(i);
        // The position added above is taken off again together with the part's offset, leaving a
        // pixel in the part's own frame: 110 - (0 + 100) = 10.
        const int32_t px = RoundFloatToInt(local.m_X - (offset.m_X + m_Position.m_X));
        const int32_t py = RoundFloatToInt(local.m_Y - (offset.m_Y + m_Position.m_Y));
        if (part->IsOpaqueAt(px, py))
            return true;
    }
    return false;
}

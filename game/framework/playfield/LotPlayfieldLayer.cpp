/*
 * Shifts the base layer's drawing and mouse input by the layer's offset. Drawing passes through
 * two stacked proxy frames, one that moves and one that clips; mouse points go the opposite way,
 * rewritten inside the message while the base class handles it and put back afterwards.
 * ScreenToLayer and LayerToScreen are inverses and must agree with the offset given to the
 * proxies, or clicks would miss what is drawn.
 */
#include "game/framework/playfield/LotPlayfieldLayer.h"

#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/Rect.h"
#include "graphics/frames/proxies/ClippedProxyFrame.h"
#include "graphics/frames/proxies/ScaledOffsetProxyFrame.h"
#include "game/framework/sprites/MouseMessages.h"

namespace {

// The game screen the shop floor is drawn into.
constexpr CRect kLotClip{0, 0, 1024, 768};

// A message point moved into the layer's coordinates for the time of one broadcast, and back after it.
class CMappedPoint {
public:
    CMappedPoint(const CLotPlayfieldLayer& layer, int32_t& x, int32_t& y) : m_X(x), m_Y(y), m_KeptX(x), m_KeptY(y)
    {
        CFPoint mapped;
        layer.ScreenToLayer(mapped, {static_cast<float>(x), static_cast<float>(y)});
        x = RoundFloatToInt(mapped.m_X);
        y = RoundFloatToInt(mapped.m_Y);
    }
    // Writes back the kept integers instead of mapping the point back, so no rounding error
    // reaches the next layer, which gets the same message object.
    ~CMappedPoint()
    {
        m_X = m_KeptX;
        m_Y = m_KeptY;
    }
    CMappedPoint(const CMappedPoint&) = delete;
    CMappedPoint& operator=(const CMappedPoint&) = delete;

private:
    int32_t& m_X;
    int32_t& m_Y;
    int32_t m_KeptX;
    int32_t m_KeptY;
};

} // namespace

TATTERLY_IMPLEMENT_CLASS(CLotPlayfieldLayer, CPlayfieldLayer, 1.0f, nullptr)

void CLotPlayfieldLayer::Draw(CFrameInterface& frame)
{
    CClippedProxyFrame clipped(&frame);
    clipped.SetClipRect(kLotClip);
    // Stacked on the clipping frame, so a drawing is moved first and clipped after: the clip
    // rectangle stays in screen pixels whatever the offset.
    CScaledOffsetProxyFrame scaled(&clipped);
    scaled.SetScaleAndOffset(1.0f, m_Offset.m_X, m_Offset.m_Y);
    CPlayfieldLayer::Draw(scaled);
}

void CLotPlayfieldLayer::DrawDeferred(CFrameInterface& frame)
{
    CClippedProxyFrame clipped(&frame);
    clipped.SetClipRect(kLotClip);
    CScaledOffsetProxyFrame scaled(&clipped);
    scaled.SetScaleAndOffset(1.0f, m_Offset.m_X, m_Offset.m_Y);
    CPlayfieldLayer::DrawDeferred(scaled);
}

void CLotPlayfieldLayer::OnMessage(CMessage& message)
{
    if (auto* const press = dynamic_cast<CMouseDownMessage*>(&message)) {
        // Must be a named object: it then lives until the broadcast below returns, where a
        // temporary would put the point back before it.
        const CMappedPoint point(*this, press->m_X, press->m_Y);
        CPlayfieldLayer::OnMessage(message);
    } else if (auto* const release = dynamic_cast<CMouseUpMessage*>(&message)) {
        const CMappedPoint point(*this, release->m_X, release->m_Y);
        CPlayfieldLayer::OnMessage(message);
    } else if (auto* const move = dynamic_cast<CMouseMovedMessage*>(&message)) {
        // A move message carries two points, and both are mapped for the broadcast.
        const CMappedPoint first(*this, move->m_X, move->m_Y);
        const CMappedPoint second(*this, move->m_SecondX, move->m_SecondY);
        CPlayfieldLayer::OnMessage(message);
    } else {
        CPlayfieldLayer::OnMessage(message);
    }
}

void CLotPlayfieldLayer::ScreenToLayer(CFPoint& out, const CFPoint& point) const
{
    // With an offset of (10, 20), screen (110, 70) becomes layer (100, 50), and LayerToScreen
    // turns that back into (110, 70).
    out = {point.m_X - m_Offset.m_X, point.m_Y - m_Offset.m_Y};
}

void CLotPlayfieldLayer::LayerToScreen(CFPoint& out, const CFPoint& point) const
{
    out = {point.m_X + m_Offset.m_X, point.m_Y + m_Offset.m_Y};
}

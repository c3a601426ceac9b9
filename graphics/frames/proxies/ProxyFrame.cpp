/*
 * Forwards frame calls to one target, so that a derived proxy overrides only the calls it changes
 * and then uses these versions to reach the target. Without a target, drawing does nothing and
 * queries answer zero, false, null or a default rectangle. The target is itself a frame interface,
 * so proxies can be stacked and a call passes down through each layer in turn.
 */
#include "graphics/frames/proxies/ProxyFrame.h"

#include "graphics/frames/frame/Rect.h"

TATTERLY_IMPLEMENT_CLASS(CProxyFrame, CFrameInterface, 1.0f, nullptr)

int32_t CProxyFrame::GetObjectSize()
{
    // Each proxy in a stack adds the size of its m_Target: two over a frame of 1000 bytes answer
    // 1016 when that size is 8.
    return m_Target ? m_Target->GetObjectSize() + static_cast<int32_t>(sizeof(m_Target))
                    : CFrameInterface::GetObjectSize();
}

bool CProxyFrame::Blit(const CFrameInterface& source, const CRect& sourceRect, const CRect& destinationRect,
                       CBlitType& blitType)
{
    // False stands for a missing target as well as for a blit the target refused.
    return m_Target ? m_Target->Blit(source, sourceRect, destinationRect, blitType) : false;
}

bool CProxyFrame::Render(CRenderableObject& renderable)
{
    // The caller's own object is handed down, so a derived proxy can change it before this call
    // and read results from it afterwards, as CGetBoundsProxyFrame does with m_DrawnBounds.
    return m_Target ? m_Target->Render(renderable) : false;
}

void CProxyFrame::ClearRect(const CRect& rect)
{
    if (m_Target)
        m_Target->ClearRect(rect);
}

void CProxyFrame::Clear()
{
    if (m_Target)
        m_Target->Clear();
}

void CProxyFrame::Fill(const CColor& color)
{
    if (m_Target)
        m_Target->Fill(color);
}

void CProxyFrame::FillBytes(uint8_t value)
{
    if (m_Target)
        m_Target->FillBytes(value);
}

void CProxyFrame::FillRect(const CRect& rect, const CColor& color)
{
    if (m_Target)
        m_Target->FillRect(rect, color);
}

int32_t CProxyFrame::GetBitDepth() const
{
    return m_Target ? m_Target->GetBitDepth() : 0;
}

int32_t CProxyFrame::GetBytesPerPixel() const
{
    return m_Target ? m_Target->GetBytesPerPixel() : 0;
}

uint8_t* CProxyFrame::GetPixels() const
{
    // This is the target's own memory, so writing through it bypasses any shift, fade or measuring
    // that a derived proxy applies to drawing calls.
    return m_Target ? m_Target->GetPixels() : nullptr;
}

uint8_t* CProxyFrame::GetWritablePixels(int32_t reserved) const
{
    return m_Target ? m_Target->GetWritablePixels(reserved) : nullptr;
}

uint8_t* CProxyFrame::GetPlane1() const
{
    return m_Target ? m_Target->GetPlane1() : nullptr;
}

uint8_t* CProxyFrame::GetPlane2() const
{
    return m_Target ? m_Target->GetPlane2() : nullptr;
}

uint8_t* CProxyFrame::GetPlane3() const
{
    return m_Target ? m_Target->GetPlane3() : nullptr;
}

uint8_t* CProxyFrame::GetPlane4() const
{
    return m_Target ? m_Target->GetPlane4() : nullptr;
}

void CProxyFrame::GetRect(CRect& rect) const
{
    // The rectangle is assigned without a target too, so the caller's earlier values do not
    // linger.
    if (m_Target)
        m_Target->GetRect(rect);
    else
        rect = CRect{};
}

CFrameInterface* CProxyFrame::GetFrame()
{
    return m_Target ? m_Target->GetFrame() : nullptr;
}

uint32_t CProxyFrame::GetFlags() const
{
    return m_Target ? m_Target->GetFlags() : 0;
}

int32_t CProxyFrame::GetHeight() const
{
    // Sizes, edges and GetRect are forwarded separately, so a derived proxy that changes one of
    // them has to override the related ones to agree, as COffsetProxyFrame does for GetRect,
    // GetLeft and GetTop.
    return m_Target ? m_Target->GetHeight() : 0;
}

int32_t CProxyFrame::GetPitch() const
{
    return m_Target ? m_Target->GetPitch() : 0;
}

int32_t CProxyFrame::GetLog2Width() const
{
    return m_Target ? m_Target->GetLog2Width() : 0;
}

int32_t CProxyFrame::GetLog2Height() const
{
    return m_Target ? m_Target->GetLog2Height() : 0;
}

int32_t CProxyFrame::GetLeft() const
{
    return m_Target ? m_Target->GetLeft() : 0;
}

int32_t CProxyFrame::GetTop() const
{
    return m_Target ? m_Target->GetTop() : 0;
}

int32_t CProxyFrame::GetWidth() const
{
    return m_Target ? m_Target->GetWidth() : 0;
}

const int32_t* CProxyFrame::GetRowOffsets() const
{
    return m_Target ? m_Target->GetRowOffsets() : nullptr;
}

const int32_t* CProxyFrame::GetPlane1Rows() const
{
    return m_Target ? m_Target->GetPlane1Rows() : nullptr;
}

const int32_t* CProxyFrame::GetPlane2Rows() const
{
    return m_Target ? m_Target->GetPlane2Rows() : nullptr;
}

const int32_t* CProxyFrame::GetPlane3Rows() const
{
    return m_Target ? m_Target->GetPlane3Rows() : nullptr;
}

const int32_t* CProxyFrame::GetPlane4Rows() const
{
    return m_Target ? m_Target->GetPlane4Rows() : nullptr;
}

void CProxyFrame::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const CColor& color)
{
    if (m_Target)
        m_Target->DrawLine(x1, y1, x2, y2, color);
}

void CProxyFrame::DrawLineFloat(float x1, float y1, float x2, float y2, const uint32_t* colorWord, float width)
{
    // Derived proxies pass the address of a local colour word, so the pointer holds only for the
    // length of the call.
    if (m_Target)
        m_Target->DrawLineFloat(x1, y1, x2, y2, colorWord, width);
}

bool CProxyFrame::GetPixelColor(int32_t x, int32_t y, CColor& color) const
{
    // Without a target the colour is left untouched, so test the result before using it.
    return m_Target ? m_Target->GetPixelColor(x, y, color) : false;
}

uint32_t CProxyFrame::GetPixel(int32_t x, int32_t y) const
{
    return m_Target ? m_Target->GetPixel(x, y) : 0;
}

void CProxyFrame::SetPixel(int32_t x, int32_t y, const CColor& color)
{
    if (m_Target)
        m_Target->SetPixel(x, y, color);
}

bool CProxyFrame::IsOpaqueAt(int32_t x, int32_t y) const
{
    return m_Target ? m_Target->IsOpaqueAt(x, y) : false;
}

void CProxyFrame::RemapRect(const CRect& rect, const CPaletteRemap& remap)
{
    // A recording target such as CBatchedProxyFrame keeps the remap by pointer, so it must outlive
    // the replay.
    if (m_Target)
        m_Target->RemapRect(rect, remap);
}

/*
 * Provides a frame that records drawing calls so that tests can check what was asked for as well
 * as what was painted. Each override appends its arguments to the list for that kind of call and
 * then passes them to CFrame, so the pixels come out as usual. The lists keep call order within
 * one kind, but not between kinds. Helpers at the end make colours and let test assertions compare
 * and print rectangles.
 */
#pragma once

#include "graphics/blit/BlitType.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

// A 32-bit frame that keeps the arguments of the drawing calls that reach it, then draws them as any frame would.
class CSpyFrame : public CFrame {
public:
    // The source is kept as a bare pointer that owns nothing, so after the source frame is gone it
    // may be compared but not followed.
    struct CBlitCall {
        const CFrameInterface* m_Source = nullptr;
        CRect m_SourceRect;
        CRect m_DestinationRect;
        float m_Opacity = 0.0f;
    };
    // What a renderable held while it was drawn.
    struct CRenderCall {
        float m_X = 0.0f;
        float m_Y = 0.0f;
        uint32_t m_Flags = 0;
        uint32_t m_ColorWord = 0;
        uint8_t m_Clipped = 0;
        CRect m_Clip;
        // Set when the renderable is a transformed blit.
        std::unique_ptr<CBlitXParams> m_Params;
    };
    // Shared by clears, fills and remaps. Only fills have a colour; the other two store 0.
    struct CRectCall {
        CRect m_Rect;
        uint32_t m_ColorWord = 0;
    };
    struct CLineCall {
        float m_X1, m_Y1, m_X2, m_Y2;
        uint32_t m_ColorWord;
        float m_Width;
    };
    struct CPixelCall {
        int32_t m_X, m_Y;
        uint32_t m_ColorWord;
    };

    // Uses EXPECT_TRUE because ASSERT_TRUE returns from the function, which a constructor does not
    // allow.
    CSpyFrame(int32_t width, int32_t height) { EXPECT_TRUE(Create(width, height, 32)); }

    bool Blit(const CFrameInterface& source, const CRect& sourceRect, const CRect& destinationRect,
              CBlitType& blitType) override
    {
        // Recorded before drawing, so the call is kept even when CFrame::Blit returns false.
        m_Blits.push_back({&source, sourceRect, destinationRect, blitType.GetOpacity()});
        return CFrame::Blit(source, sourceRect, destinationRect, blitType);
    }
    bool Render(CRenderableObject& renderable) override
    {
        CRenderCall call{
            renderable.m_X,    renderable.m_Y, renderable.m_Flags, renderable.m_Color.GetWord(), renderable.m_Clipped,
            renderable.m_Clip, nullptr};
        // The cast gives null for other kinds of renderable, and m_Params then stays empty. The
        // parameters are copied so that the record does not depend on the caller's object.
        if (auto* const params = dynamic_cast<CBlitXParams*>(&renderable))
            call.m_Params = std::make_unique<CBlitXParams>(*params);
        // The unique_ptr member makes the record impossible to copy, so it is moved in.
        m_Renders.push_back(std::move(call));
        return CFrame::Render(renderable);
    }
    void ClearRect(const CRect& rect) override
    {
        m_Clears.push_back({rect, 0});
        CFrame::ClearRect(rect);
    }
    void FillRect(const CRect& rect, const CColor& color) override
    {
        m_Fills.push_back({rect, color.GetWord()});
        CFrame::FillRect(rect, color);
    }
    void DrawLineFloat(float x1, float y1, float x2, float y2, const uint32_t* colorWord, float width) override
    {
        // A null colour pointer is recorded as 0, the same as a pointer to a word of 0.
        m_Lines.push_back({x1, y1, x2, y2, colorWord ? *colorWord : 0, width});
        CFrame::DrawLineFloat(x1, y1, x2, y2, colorWord, width);
    }
    void SetPixel(int32_t x, int32_t y, const CColor& color) override
    {
        m_Pixels.push_back({x, y, color.GetWord()});
        CFrame::SetPixel(x, y, color);
    }
    void RemapRect(const CRect& rect, const CPaletteRemap& remap) override
    {
        m_Remaps.push_back({rect, 0});
        CFrame::RemapRect(rect, remap);
    }

    std::vector<CBlitCall> m_Blits;
    std::vector<CRenderCall> m_Renders;
    std::vector<CRectCall> m_Clears;
    std::vector<CRectCall> m_Fills;
    std::vector<CLineCall> m_Lines;
    std::vector<CPixelCall> m_Pixels;
    std::vector<CRectCall> m_Remaps;
};

inline CColor MakeTestColor(int32_t red, int32_t green, int32_t blue, int32_t alpha)
{
    CColor color;
    color.Set(red, green, blue, alpha);
    return color;
}

inline bool operator==(const CRect& a, const CRect& b)
{
    return a.m_Left == b.m_Left && a.m_Top == b.m_Top && a.m_Right == b.m_Right && a.m_Bottom == b.m_Bottom;
}

// GoogleTest uses this to print the four edges when a comparison of rectangles fails.
inline std::ostream& operator<<(std::ostream& out, const CRect& rect)
{
    return out << "(" << rect.m_Left << ", " << rect.m_Top << ", " << rect.m_Right << ", " << rect.m_Bottom << ")";
}

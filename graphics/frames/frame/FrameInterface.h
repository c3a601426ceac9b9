#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"

#include <cstdint>

class CBlitType;
class CColor;
class CPalette;
class CRenderableObject;
struct CRect;

// A remap: its first member points to 256 palette indices, one for each index.
struct CPaletteRemap {
    const uint8_t* m_Table = nullptr;
};

// Flag bits of a frame.
enum : uint32_t {
    FrameRunBanded = 0x0002,      // run-length planes, five bands by opacity
    FrameRunTranslucent = 0x0004, // run-length planes: opaque plane 0, colours in plane 4, their alpha in plane 3
    FrameRunLength = FrameRunBanded | FrameRunTranslucent,
    FrameDepth8 = 0x0020,  // palette index
    FrameDepth16 = 0x0040, // RGB565, little-endian
    FrameDepth24 = 0x0080, // blue, green, red
    FrameDepth32 = 0x0100, // blue, green, red, alpha
    FrameDepthBits = FrameDepth8 | FrameDepth16 | FrameDepth24 | FrameDepth32,
    FrameBorrowed = 0x4000 // storage belongs to a mapped file and is never freed by the frame
};

// The drawing surface all drawing code talks to. Coordinates that callers pass are hot-spot coordinates: (0, 0) is
// the hot spot, and pixel column 0 and row 0 sit at (GetLeft(), GetTop()).
class CFrameInterface : public CObject {
    TATTERLY_DECLARE_CLASS(CFrameInterface)

public:
    CFrameInterface() { ConstructMembers(); }
    ~CFrameInterface() override { DestroyMembers(); }
    CFrameInterface(const CFrameInterface&) = delete;
    CFrameInterface& operator=(const CFrameInterface&) = delete;

    // False when nothing could be drawn.
    virtual bool Blit(const CFrameInterface& source, const CRect& sourceRect, const CRect& destinationRect,
                      CBlitType& blitType) = 0;
    virtual bool Render(CRenderableObject& renderable) = 0;
    virtual void ClearRect(const CRect& rect) = 0;
    virtual void Clear() = 0;
    virtual void Fill(const CColor& color) = 0;
    virtual void FillBytes(uint8_t value) = 0;
    virtual void FillRect(const CRect& rect, const CColor& color) = 0;
    // 8, 16, 24, 32, or 0 without a depth.
    virtual int32_t GetBitDepth() const = 0;
    virtual int32_t GetBytesPerPixel() const = 0;
    virtual uint8_t* GetPixels() const = 0;
    virtual uint8_t* GetWritablePixels(int32_t reserved) const = 0;
    virtual uint8_t* GetPlane1() const = 0;
    virtual uint8_t* GetPlane2() const = 0;
    virtual uint8_t* GetPlane3() const = 0;
    virtual uint8_t* GetPlane4() const = 0;
    virtual void GetRect(CRect& rect) const = 0;
    virtual CFrameInterface* GetFrame() { return this; }
    virtual uint32_t GetFlags() const = 0;
    virtual int32_t GetHeight() const = 0;
    // Pixels from one row to the next.
    virtual int32_t GetPitch() const = 0;
    virtual int32_t GetLog2Width() const = 0;
    virtual int32_t GetLog2Height() const = 0;
    virtual int32_t GetLeft() const = 0;
    virtual int32_t GetTop() const = 0;
    virtual int32_t GetWidth() const = 0;
    // Plain frames: the start of each row in pixels; run-length planes: in bytes from the plane's start.
    virtual const int32_t* GetRowOffsets() const = 0;
    virtual const int32_t* GetPlane1Rows() const = 0;
    virtual const int32_t* GetPlane2Rows() const = 0;
    virtual const int32_t* GetPlane3Rows() const = 0;
    virtual const int32_t* GetPlane4Rows() const = 0;
    virtual void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const CColor& color) = 0;
    // colorWord is 0xAARRGGBB.
    virtual void DrawLineFloat(float x1, float y1, float x2, float y2, const uint32_t* colorWord, float width) = 0;
    virtual bool GetPixelColor(int32_t x, int32_t y, CColor& color) const = 0;
    virtual uint32_t GetPixel(int32_t x, int32_t y) const = 0;
    virtual void SetPixel(int32_t x, int32_t y, const CColor& color) = 0;
    virtual bool IsOpaqueAt(int32_t x, int32_t y) const = 0;
    virtual void RemapRect(const CRect& rect, const CPaletteRemap& remap) = 0;
    virtual uint8_t GetOption() const { return 1; }
    virtual void SetOption(uint8_t) {}
    virtual CPalette* GetPalette() const { return nullptr; }
    virtual bool HasPalette() const { return false; }

    // The source with its hot spot at (x, y).
    bool BlitAt(const CFrameInterface& source, int32_t x, int32_t y, CBlitType& blitType);
    // Lines along the inside edges.
    void DrawRectOutline(const CRect& rect, const CColor& color);
    void DrawRectOutlineCoords(int32_t left, int32_t top, int32_t right, int32_t bottom, const CColor& color);
    void FillRectCoords(int32_t left, int32_t top, int32_t right, int32_t bottom, const CColor& color);
    // Nothing for a reversed rectangle.
    void RemapRectCoords(int32_t left, int32_t top, int32_t right, int32_t bottom, const CPaletteRemap& remap);
    struct CFloatPoint {
        float m_X = 0.0f;
        float m_Y = 0.0f;
    };
    void DrawLineFloatPoints(const CFloatPoint& a, const CFloatPoint& b, const uint32_t* colorWord, float width);
};

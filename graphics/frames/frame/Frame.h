#pragma once

#include "graphics/frames/frame/FrameInterface.h"

#include <cstdint>

class CBlitXParams;
class CFile;
class CFrameFilter;
class CPaletteHolder;
class CPObjectProperty;

// The bitmap: a rectangle of pixels in 8, 16, 24 or 32 bits, as a plain pixel block or as run-length planes, placed
// relative to its hot spot. The frame owns every block it points to, unless its storage is borrowed.
class CFrame : public CFrameInterface {
    TATTERLY_DECLARE_CLASS(CFrame)

public:
    CFrame();
    ~CFrame() override;
    CFrame(const CFrame&) = delete;
    CFrame& operator=(const CFrame&) = delete;

    // Storage.
    // Keeps plain pixels of exactly that size and depth untouched and answers the pitch; otherwise new zeroed
    // pixels, answering the width. 0, without storage, for a depth other than 8, 16, 24 or 32, a size beyond
    // 65535, or more bytes than 32-bit offsets reach (2^31 - 1).
    [[nodiscard]] int32_t Allocate(int32_t width, int32_t height, int32_t depth);
    // Allocate, then the row table; 0, without storage, where either cannot be made.
    [[nodiscard]] int32_t Create(int32_t width, int32_t height, int32_t depth);
    // The hot spot moves to the corner; with `rebuild` the row table becomes max(height, 2) entries of i * pitch.
    // False where the table cannot be made (its offsets past 32 bits, or no memory): the frame then keeps no storage.
    [[nodiscard]] bool SetupRows(int32_t pitch, bool rebuild);
    void SetDepthFlags(int32_t depth);
    void FreeStorage();
    // Shrinks each block to the size it uses.
    void CompactStorage();
    // Hands a run-length plane (1 to 4; 0 is the pixel block) and its row table, both from malloc, to the frame.
    void SetPlane(int32_t plane, uint8_t* data, int32_t* rows);
    void SetSize(int32_t width, int32_t height);
    void SetFlags(uint32_t flags) { m_Flags = flags; }
    // This frame takes over the other's pixels or planes, size and depth, and the other is left empty. This frame
    // keeps its hot spot and dynamic values.
    void TakeStorage(CFrame& other);
    // A plane's row table (0 is the pixel block's), for conversions that rewrite a plane in place.
    int32_t* GetPlaneRowsForWriting(int32_t plane) const { return plane >= 0 && plane < 5 ? m_Rows[plane] : nullptr; }

    // The record's object size plus the pixels: width x height x bytes per pixel for a plain frame, the planes'
    // stored sizes and four bytes a row for a run-length one.
    int32_t GetObjectSize() override;
    // Adds the frame's picture to its object editor page.
    void AddCustomEditors(CObjectEditor* editor) override;

    // Geometry.
    void SetCornerOffset(int32_t left, int32_t top);
    // Also drops every dynamic value: what is attached to a frame (its palette, textures, derived copies) was made
    // for the old placement.
    void MoveCorner(int32_t dx, int32_t dy);
    // Pixel coordinates of the smallest rectangle holding every pixel that counts (32-bit: alpha of at least 8;
    // other depths: a value other than 0); all zero when none does.
    void GetContentBounds(CRect& bounds) const;
    bool HasVisiblePixels() const;

    // Both rectangles already clipped and in pixel coordinates. False when the blit type has no kernel for the two
    // formats (nothing is drawn); a run-length destination without a kernel is a fatal error. Virtual for the
    // screen, which draws what the clipping leaves with the device instead of a kernel.
    virtual bool BlitRaw(const CFrameInterface& source, const CRect& sourceRect, const CRect& destinationRect,
                         CBlitType& blitType);

    // This frame becomes a copy of the source's rectangle (hot-spot coordinates of the source), drawn with "Normal".
    void CopyFrom(const CFrameInterface& source, const CRect& rect);
    // The whole source, hot spot included.
    void CopyFrame(const CFrameInterface& source);

    // The parameters' frame drawn moved, rotated, scaled, flipped and tinted into the destination: through an ordinary
    // blit type when it is only moved by whole pixels, else anti-aliased. False when nothing could be drawn (no
    // source, the source is the destination, a scale not above 0, or invisible or clipped away on the plain path);
    // too faint or wholly outside, it is skipped with true. The parameters' drawn bounds receive what it covers.
    static bool BlitX(CFrameInterface& destination, CBlitXParams& params);
    // The anti-aliased drawing: source pixel q lands at rotate(scale * (q - origin)) + (x, y), the angle in radians
    // and the tint 0xAARRGGBB.
    static void BlitX_AGG_Setup(CFrameInterface& destination, CFrame& source, float x, float y, float originX,
                                float originY, float scaleX, float scaleY, float radians, uint32_t tint,
                                CBlitXParams& params);

    // The frame's own palette, attached as its dynamic "Palette" value; made empty when the frame has none.
    CPalette& EnsurePalette();
    void RemovePalette();

    // The frame named by a folder and a name: read from its cache file, or built from its source image (a "-name"
    // image before "name") when the source or the property file beside it is newer than the cache, or when the
    // cache does not read; the chain (the default load chain when null) decides the filters. False when neither
    // gives a picture.
    [[nodiscard]]
    virtual bool Load(const char* folder, const char* name, CFrameFilter* chain, int32_t reserved, uint32_t flags);

    // The frame cache file ("Cache/<folder>/<name>.Frame"): the corner offset, then the cache data. SaveCache writes
    // the frame's pixels as 32 bits through a temporary file, so a failed save leaves the old cache as it was; both
    // answer false on any failure, LoadCache then leaving the frame empty. `storedExactly` (may be null) tells
    // whether the lossless form was written, so that reading the cache back would give these very pixels.
    [[nodiscard]] bool SaveCache(const char* folder, const char* name, int32_t jpegQuality, bool lossless,
                                 bool* storedExactly = nullptr);
    [[nodiscard]] bool LoadCache(const char* folder, const char* name);
    // The cache data without the corner offset, as sequence caches embed it. The writer takes a plain 32-bit frame
    // and keeps the lossless form unless the lossy one is smaller by the margin; the reader checks every size
    // against the data before it writes a pixel.
    [[nodiscard]]
    bool WriteCacheData(CFile& file, int32_t jpegQuality, bool lossless, bool* storedExactly = nullptr) const;
    [[nodiscard]] bool ReadCacheData(CFile& file);

    // The raw record of a frame: a 36-byte header, then each present plane and its row table.
    static constexpr int32_t kFrmHeaderSize = 36;
    void MakeFrmHeader(uint8_t header[kFrmHeaderSize]) const;
    [[nodiscard]] bool WriteFrm(CFile& file) const;
    // False for a wrong version byte and for planes or row tables that do not fit the header (nothing of the
    // record is kept then); a plane size above 16000000 is fatal.
    [[nodiscard]] bool ReadFrm(CFile& file);

    bool HasPixels() const { return m_Planes[0] != nullptr; }
    bool IsRunLength() const { return (m_Flags & FrameRunLength) != 0; }

    // CFrameInterface
    bool Blit(const CFrameInterface& source, const CRect& sourceRect, const CRect& destinationRect,
              CBlitType& blitType) override;
    bool Render(CRenderableObject& renderable) override;
    void ClearRect(const CRect& rect) override;
    void Clear() override;
    void Fill(const CColor& color) override;
    void FillBytes(uint8_t value) override;
    void FillRect(const CRect& rect, const CColor& color) override;
    int32_t GetBitDepth() const override;
    int32_t GetBytesPerPixel() const override;
    uint8_t* GetPixels() const override { return m_Planes[0]; }
    uint8_t* GetWritablePixels(int32_t) const override { return GetPixels(); }
    uint8_t* GetPlane1() const override { return m_Planes[1]; }
    uint8_t* GetPlane2() const override { return m_Planes[2]; }
    uint8_t* GetPlane3() const override { return m_Planes[3]; }
    uint8_t* GetPlane4() const override { return m_Planes[4]; }
    void GetRect(CRect& rect) const override;
    uint32_t GetFlags() const override { return m_Flags; }
    int32_t GetHeight() const override { return m_Height; }
    int32_t GetPitch() const override { return m_Rows[0] ? m_Rows[0][1] : 0; }
    int32_t GetLog2Width() const override { return m_Log2Width; }
    int32_t GetLog2Height() const override { return m_Log2Height; }
    int32_t GetLeft() const override { return m_Left; }
    int32_t GetTop() const override { return m_Top; }
    int32_t GetWidth() const override { return m_Width; }
    const int32_t* GetRowOffsets() const override { return m_Rows[0]; }
    const int32_t* GetPlane1Rows() const override { return m_Rows[1]; }
    const int32_t* GetPlane2Rows() const override { return m_Rows[2]; }
    const int32_t* GetPlane3Rows() const override { return m_Rows[3]; }
    const int32_t* GetPlane4Rows() const override { return m_Rows[4]; }
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const CColor& color) override;
    void DrawLineFloat(float x1, float y1, float x2, float y2, const uint32_t* colorWord, float width) override;
    bool GetPixelColor(int32_t x, int32_t y, CColor& color) const override;
    uint32_t GetPixel(int32_t x, int32_t y) const override;
    void SetPixel(int32_t x, int32_t y, const CColor& color) override;
    bool IsOpaqueAt(int32_t x, int32_t y) const override;
    void RemapRect(const CRect& rect, const CPaletteRemap& remap) override;
    uint8_t GetOption() const override { return m_Option; }
    void SetOption(uint8_t option) override { m_Option = option; }
    CPalette* GetPalette() const override;

private:
    CPaletteHolder* GetPaletteHolder() const;
    // Plain pixels that drawing may write; run-length frames are drawn through blits only.
    bool HasPlainPixels() const { return HasPixels() && !IsRunLength(); }
    // Whether Allocate keeps this frame's storage, and so its pixels, for that size and depth.
    bool KeepsStorageFor(int32_t width, int32_t height, int32_t depth) const
    {
        return HasPlainPixels() && m_Width == width && m_Height == height && GetBitDepth() == depth;
    }
    uint8_t* GetPixelAddress(int32_t px, int32_t py) const;
    // The rectangle (hot-spot coordinates) cut to the frame and moved to pixel coordinates; false when empty.
    bool ToPixelRect(const CRect& rect, CRect& pixelRect) const;
    // The value a pixel of this depth takes for the colour: palette index, 5-6-5 word, blue-green-red, or word.
    uint32_t GetPixelValue(const CColor& color) const;
    void StorePixel(uint8_t* address, uint32_t value) const;
    // Whether any run-length plane covers pixel (px, py), in the order the kind reads them.
    bool IsCoveredByRuns(int32_t px, int32_t py) const;
    int32_t GetRunValueBytes() const;
    bool FindRunValue(int32_t plane, int32_t px, int32_t py, uint32_t* value, int32_t* ordinal) const;

    int16_t m_Left = 0;
    int16_t m_Top = 0;
    // Plane 0 is the plain pixel block or the code stream of run plane 0; a plain 16-bit frame may hold an alpha
    // plane in plane 4 (one byte per pixel, addressed through plane 0's row table).
    uint8_t* m_Planes[5] = {};
    int32_t* m_Rows[5] = {};
    uint8_t m_Log2Width = 0;
    uint8_t m_Log2Height = 0;
    uint16_t m_Width = 0;
    uint16_t m_Height = 0;
    uint32_t m_Flags = 0;

protected:
    // Stand-alone frames keep it in their property files.
    uint8_t m_Option = 1;
};

// "Palette", the frame's palette holder as a dynamic value. Shown read-only and offered disabled in the insert menu:
// palettes come from image data and filters, never from a person. Registered on first call.
const CPObjectProperty& GetPaletteProperty();

// A plain frame of `depth` holding the source's whole rectangle drawn with "Normal", its corner at the origin.
// False when the source has no pixels or no kernel draws it.
[[nodiscard]] bool CopyIntoPlainFrame(const CFrameInterface& source, int32_t depth, CFrame& copy);

#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"

#include <cstdint>
#include <memory>
#include <vector>

class CBlitXParams;
class CFrameInterface;
struct CRect;

namespace platform {
class GpuTexture;
}

// The premultiplied form of a 0xAARRGGBB colour, as everything that reaches the screen carries it: each of red,
// green and blue becomes (c x alpha + 255) >> 8, alpha stays.
uint32_t PremultiplyColor(uint32_t argb);

// A frame as the screen draws it: a device texture made from its pixels, premultiplied, and the quad that places
// them around the hot spot. Made on the frame's first draw on the screen, attached to the frame as a hidden dynamic
// value and uploaded again only when the frame's owner says its pixels changed; deleted with the frame.
class CFrameAsMipMapTexture : public CObject {
    TATTERLY_DECLARE_CLASS(CFrameAsMipMapTexture)

public:
    CFrameAsMipMapTexture();
    ~CFrameAsMipMapTexture() override;
    CFrameAsMipMapTexture(const CFrameAsMipMapTexture&) = delete;
    CFrameAsMipMapTexture& operator=(const CFrameAsMipMapTexture&) = delete;

    // Uploads the frame into a texture of a size the device accepts, then places the quad. False, leaving no
    // texture, when the device cannot make one; the object is not asked again.
    [[nodiscard]] bool CreateData(const CFrameInterface& frame);
    // The frame's pixels changed, its size did not: they are uploaded into the texture it has. False, changing
    // nothing, when there is no texture or it was made for another frame or size.
    bool Refresh(const CFrameInterface& frame);
    // The quad's corners (the frame's rectangle around its hot spot) and the texture coordinates of its edges.
    [[nodiscard]] bool CreateQuad(const CFrameInterface& frame, int32_t textureWidth, int32_t textureHeight);

    // The frame with its hot spot at (x, y), at an opacity of 0 to 255, cut to the clip rectangle (screen
    // coordinates) when one is given. False when nothing could be drawn: no texture, or a clip beside the frame.
    bool Draw(int32_t x, int32_t y, int32_t opacity, const CRect* clip) const;
    // The frame moved, scaled, flipped, rotated about its pivot and tinted by the parameters, additively when they
    // say so; their sub-rectangle, when they have one, alone. False only without a texture.
    bool DrawTransformed(const CBlitXParams& params) const;

    const CFrameInterface* GetFrame() const { return m_Frame; }
    const platform::GpuTexture* GetTexture() const { return m_Texture.get(); }
    void SetFrame(const CFrameInterface* frame, int32_t width, int32_t height);

    // Texture coordinates of the frame's right and bottom edges.
    float GetRightU() const { return m_RightU; }
    float GetBottomV() const { return m_BottomV; }

private:
    // The frame's texels made in `keptTexels` where it is given (a refresh's), else in a block used once.
    [[nodiscard]] bool UploadPixels(const CFrameInterface& frame, std::vector<uint32_t>* keptTexels);

    // The premultiplied pixels of the last refresh, kept so that a frame refreshed at every draw (a video's)
    // reuses one block instead of taking a screen's worth of new memory each time.
    std::vector<uint32_t> m_RefreshTexels;
    int32_t m_FrameWidth = 0;
    int32_t m_FrameHeight = 0;
    const CFrameInterface* m_Frame = nullptr;
    std::unique_ptr<platform::GpuTexture> m_Texture;
    float m_LeftU = 0.0f, m_TopV = 0.0f, m_RightU = 0.0f, m_BottomV = 0.0f;
    float m_X0 = 0.0f, m_Y0 = 0.0f, m_X1 = 0.0f, m_Y1 = 0.0f;
};

// The frame's texture, made on first use; null only when the frame carries a value of another class under that
// name.
CFrameAsMipMapTexture* GetFrameTexture(const CFrameInterface& frame);
[[nodiscard]] CFrameAsMipMapTexture* CreateFrameTexture(const CFrameInterface& frame);
// The frame's pixels changed in place (a video's next picture): its texture, when it has one of its size, takes them
// and the frame's other caches are let go. False when it has none; its next draw then makes one.
bool RefreshFrameTexture(CFrameInterface& frame);

#pragma once

#include "core/files/File.h"
#include "graphics/frames/proxies/ProxyFrame.h"

#include <cstdint>

// Records frame drawing for later replay into the target: blits, rectangle clears, fills, lines, pixels and remaps
// are kept as records and drawn only by Replay; every other call reaches the target at once. A record keeps the
// frames, blit types and remap tables it names by pointer, so they must outlive the replay.
class CBatchedProxyFrame : public CProxyFrame {
    TATTERLY_DECLARE_CLASS(CBatchedProxyFrame)

public:
    CBatchedProxyFrame();
    explicit CBatchedProxyFrame(CFrameInterface* target);
    ~CBatchedProxyFrame() override;

    virtual void ProxyClearRect(const CRect& rect);
    void ResetRecording();
    void EndRecording();
    // Plays the recording from its start up to the end word (or the end of what was recorded).
    void Replay();

    // Recorded; answers true.
    bool Blit(const CFrameInterface& source, const CRect& sourceRect, const CRect& destinationRect,
              CBlitType& blitType) override;
    void FillRect(const CRect& rect, const CColor& color) override;
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const CColor& color) override;
    void DrawLineFloat(float x1, float y1, float x2, float y2, const uint32_t* colorWord, float width) override;
    void SetPixel(int32_t x, int32_t y, const CColor& color) override;
    void RemapRect(const CRect& rect, const CPaletteRemap& remap) override;

private:
    void WriteWord(uint32_t word);
    void WriteFloat(float value);
    void WritePointer(const void* pointer);
    void WriteRect(const CRect& rect);

    CFile m_Recording;
};

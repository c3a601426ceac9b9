#pragma once

#include "graphics/frames/frame/Frame.h"

#include <cstdint>

class CBlitType;

// A frame with its own load options, kept in a property file beside its image; the options decide its load chain
// and how its cache is kept.
class CStandAloneFrame : public CFrame {
    TATTERLY_DECLARE_CLASS(CStandAloneFrame)

public:
    // Option bits.
    enum : uint32_t {
        LossLess = 0x1,
        RunLengthEncode = 0x2,
        ChangeBitDepth = 0x4,
        CropColor0 = 0x8,
        DoDither = 0x10,
        RleAllCopy = 0x20,
        CenterHotSpot = 0x40,
        LoadBlackBiased = 0x80,
        BlendedWithBlack = 0x100,
    };

    CStandAloneFrame();
    ~CStandAloneFrame() override;

    // Builds the chain from the options, then loads as every frame does; the cache settings and the run-length fill
    // threshold are restored afterwards.
    [[nodiscard]]
    bool Load(const char* folder, const char* name, CFrameFilter* chain, int32_t reserved, uint32_t flags) override;
    void AfterRead(CGenericTypedCObjectPointer* handle) override;
    // While the level editor is open, an edited option builds the frame again from its source image and cache, so
    // that what the editor shows is what the next start reads.
    void OnPropertyEdited(CProperty* property, CObjectEditor* editor) override;

    // The frame's entry of the blit-type list.
    CBlitType* GetBlitType() const;
    uint32_t GetOptions() const { return m_Options; }
    uint32_t GetJpegQuality() const { return m_JpegQuality; }

    // The chain the options ask for, built on a copy of the given chain (the default chain when null).
    void BuildLoadChain(CFrameFilter* given, CFrameFilter& chain) const;

    static void RegisterProperties(CClassInfo* classInfo);

private:
    // Loads (or, with `rebuild`, builds from the source whatever the dates) through the options' chain and cache
    // settings; the shared settings are put back afterwards.
    [[nodiscard]]
    bool LoadWithOptions(const char* folder, const char* name, CFrameFilter* chain, uint32_t flags, bool rebuild);
    void OnLoadBlackBiasedChanged(bool value);
    void OnBlitTypeChanged(int32_t value);

    uint32_t m_Options = 0;
    uint32_t m_JpegQuality = 80;
    int32_t m_BlitType = 0;
};

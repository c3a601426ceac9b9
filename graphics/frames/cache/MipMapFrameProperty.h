#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"

#include <cstdint>

class CFrame;
class CFrameInterface;

// A frame's chain of half-size copies, so that a frame drawn at half size or less shrinks smoothly. Built the first
// time it is asked for and kept, unrefreshed, for the frame's life; the frame owns it as a hidden dynamic value.
class CMipMapFrameProperty : public CObject {
    TATTERLY_DECLARE_CLASS(CMipMapFrameProperty)

public:
    static constexpr int32_t kLevelCount = 12;

    CMipMapFrameProperty() { ConstructMembers(); }
    ~CMipMapFrameProperty() override;
    CMipMapFrameProperty(const CMipMapFrameProperty&) = delete;
    CMipMapFrameProperty& operator=(const CMipMapFrameProperty&) = delete;

    // Attaches this property to the frame and makes the levels: level 0 is half the frame, each next one half the
    // previous; a level that cannot be made repeats the one before it (the frame itself for level 0).
    void Build(CFrameInterface& frame);

    // The frame to draw for scales of at most one half, with the scales adjusted to it; the source itself, scales
    // unchanged, above one half or when the frame has no smaller copy.
    CFrameInterface* SelectLevel(float& scaleX, float& scaleY) const;

    CFrameInterface* GetSource() const { return m_Source; }
    CFrameInterface* GetLevel(int32_t index) const { return m_Levels[index]; }

private:
    CFrameInterface* m_Source = nullptr;
    CFrameInterface* m_Levels[kLevelCount] = {};
};

// The frame's chain, built on first use; null when the frame carries a value of another class under that name.
CMipMapFrameProperty* GetMipMapProperty(CFrameInterface& frame);

// The destination becomes the source at half its size (each side at least 1), its hot spot halved too. Only plain
// 24- and 32-bit frames of more than one pixel halve; false for anything else.
[[nodiscard]] bool MakeHalfSizeFrame(CFrame& destination, const CFrameInterface& source);

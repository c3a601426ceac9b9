#pragma once

#include "game/framework/plugins/SpritePlugIn.h"

#include <cstdint>

class CSequence;

// Shows a sequence over its sprite, before, with or after the sprite's own drawing, for a time or, with no time, for
// one run of the sequence at its rate counted in whole frames a second. The frame is drawn at "Offset" from the
// sprite's position, turned and scaled with the sprite.
class CSpritePlugInPlaySequence : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CSpritePlugInPlaySequence)

public:
    enum : int32_t { kDrawDefault = 0, kPreDraw = 1, kPostDraw = 2 };

    CSpritePlugInPlaySequence() { ConstructMembers(); }
    ~CSpritePlugInPlaySequence() override { DestroyMembers(); }

    void Start(const CPlugInStartContext& context) override;
    // Without a time and without the sequence it never finishes.
    void Update(CPlugInUpdateInfo& info) override;
    void OnPreDraw(const CPlugInDrawInfo& info) override;
    void OnDrawEnd(const CPlugInDrawInfo& info) override;
    void OnPostDraw(const CPlugInDrawInfo& info) override;

    // The frame shown now; -1 without a sequence or frames.
    int32_t GetFrameIndex() const;

    int32_t m_Sequence = 0;          // "Sequence", a sequence id; 0 is none
    float m_TimeToDisplay = 1.0f;    // "Time To Display", seconds
    float m_TimeDisplaying = 0.0f;   // "Debug/Time Displaying"
    int32_t m_DrawType = kDrawDefault; // "Draw Type"
    int32_t m_Offset[2] = {0, 0};    // "Offset", pixels from the sprite

private:
    void DrawFrame(const CPlugInDrawInfo& info) const;
};

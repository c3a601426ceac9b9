#pragma once

#include "game/framework/display/PrintPlugIn.h"

#include <cstdint>

class CFrameSelector;

// Prints a count as a row of dots, each drawn by the "Dot Image" selector. The row is centred for the largest count
// printed so far, so it stays in place while dots disappear; while the level editor is open it centres on each count.
class CPrintPlugInDrawDots : public CPrintPlugIn {
    TATTERLY_DECLARE_CLASS(CPrintPlugInDrawDots)

public:
    // The most dots a row holds: a count from a script can be any number, and a row wider than the screen shows
    // nothing more.
    static constexpr int32_t kMostDots = 1024;

    CPrintPlugInDrawDots() { ConstructMembers(); }
    ~CPrintPlugInDrawDots() override { DestroyMembers(); }

    void Print(const CPrintRecord& record) override;
    // Steps the dot image's animation.
    void Advance(const CSpriteAIUpdateRecord& record) override;

    int32_t m_Position[2] = {0, 0};         // "Position", from the point
    int32_t m_Spacing[2] = {10, 0};         // "Spacing", from one dot to the next
    CFrameSelector* m_DotImage = nullptr;   // "Dot Image", owned
    // Not saved: the largest count printed while the level editor was closed.
    int32_t m_LargestCount = 0;
};

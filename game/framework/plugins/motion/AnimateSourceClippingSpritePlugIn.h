#pragma once

#include "game/framework/plugins/SpritePlugIn.h"
#include "game/framework/sprites/FPoint.h"

#include <cstdint>

// Reveals an image through a clip rectangle that moves from one place to another over a time: the rectangle's
// corners slide from their A to their B points, in the image's own coordinates (relative to its hot spot).
class CAnimateSourceClippingSpritePlugIn : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CAnimateSourceClippingSpritePlugIn)

public:
    CAnimateSourceClippingSpritePlugIn() { ConstructMembers(); }
    ~CAnimateSourceClippingSpritePlugIn() override { DestroyMembers(); }

    void Start(const CPlugInStartContext& context) override;
    void Update(CPlugInUpdateInfo& info) override;
    void OnDrawEnd(const CPlugInDrawInfo& info) override;

    int32_t m_Sequence = 0;         // "Sequence", a sequence id; 0 is none
    CFPoint m_TopLeftA;             // "Top Left A"
    CFPoint m_TopLeftB;             // "Top Left B"
    CFPoint m_BottomRightA;         // "Bottom Right A"
    CFPoint m_BottomRightB;         // "Bottom Right B"
    float m_Duration = 1.0f;        // "Duration " (the name ends in a blank in files)
    float m_SecondsPassed = 0.0f;   // "Seconds Passed"
};

#pragma once

#include "object/classes/NormalClassInfo.h"
#include "game/framework/plugins/SpritePlugIn.h"
#include "game/framework/sprites/FPoint.h"

#include <cstdint>

// Lets the player pick its sprite up with the mouse and drag it; while it lies still it may show a background
// picture behind it.
class CDraggableSpritePlugIn : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CDraggableSpritePlugIn)

public:
    CDraggableSpritePlugIn() { ConstructMembers(); }
    ~CDraggableSpritePlugIn() override { DestroyMembers(); }

    void OnMessage(CMessage& message) override;
    void OnDrawBegin(const CPlugInDrawInfo& info) override;

    // Pixels around the sprite's bounds that still pick it up.
    void SetPickUpMargin(float margin) { m_PickUpMargin = margin; }
    float GetBackgroundScale() const { return m_BackgroundScale; }
    void SetBackgroundScale(float scale) { m_BackgroundScale = scale; }

    int32_t m_StartDragAudio = 0;
    bool m_Dragging = false;
    float m_ScaleToSetWhenDragging = 0.0f;
    bool m_BackgroundWanted = false;
    int32_t m_BackgroundSequence = 0;
    int32_t m_BackgroundOffset[2] = {0, 0};

private:
    CFPoint m_GrabOffset;
    float m_PickUpMargin = 0.0f;
    float m_BackgroundScale = 1.0f;
};

#pragma once

#include "core/strings/JString.h"
#include "graphics/frames/frame/Rect.h"
#include "game/framework/sprites/SpriteAI.h"

#include <cstdint>

// A placeholder for something not made yet: its message in a black box with a white border at the sprite, in the
// power-up text font. It stands still.
class CWorkInProgress : public CSpriteAI {
    TATTERLY_DECLARE_CLASS(CWorkInProgress)

public:
    CWorkInProgress();
    ~CWorkInProgress() override { DestroyMembers(); }

    // Nothing, not even the rest of the chain.
    void Update(const CSpriteAIUpdateRecord& record) override;
    // Ends the chain.
    void Draw(const CSpriteAIDrawRecord& record) override;
    // The box with its border, as last drawn.
    void GetExtent(CRect& extent) override;

    CJString m_Message;     // "Message", up to three lines
    uint32_t m_Width = 200; // "Width", pixels
    // Not saved.
    CRect m_LastBox;
};

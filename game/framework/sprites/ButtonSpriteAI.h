#pragma once

#include "core/localisation/LocalizedString.h"
#include "game/framework/sprites/SpriteAI.h"

#include <cstdint>

// A sprite that acts as a button: a press on its drawn pixels clicks it, while a disabled button swallows the press
// and shows faded without its title. Subclasses say what a click does.
class CButtonSpriteAI : public CSpriteAI {
    TATTERLY_DECLARE_CLASS(CButtonSpriteAI)

public:
    CButtonSpriteAI() { ConstructMembers(); }
    ~CButtonSpriteAI() override { DestroyMembers(); }

    // Opacity 1 when enabled, 0.4 when not; the successor is not updated.
    void Update(const CSpriteAIUpdateRecord& record) override;
    // Draws the title and ends the chain.
    void Draw(const CSpriteAIDrawRecord& record) override;
    void OnMessage(CMessage& message) override;
    virtual void OnClick() = 0;

    // Answers the value.
    bool SetEnabled(bool enabled);
    bool IsEnabled() const { return m_Enabled; }

    CLocalizedString m_Title;
    int32_t m_Font = 0; // 0 = none
    bool m_Enabled = true;
};

#pragma once

#include "game/framework/display/FloatingMessage.h"
#include "game/framework/sprites/SpriteAI.h"

#include <cstdint>
#include <memory>

class CPlayfield;
class CTextSubstitutionList;
struct CFPoint;

// A layout shown at its sprite for a while, with texts of its own, fading during its last second; then it deletes
// its sprite. The layout is drawn as if the sprite stood at (200, 200) of it. A floating message: it stands clear of
// the panels over the floor and of the messages shown before it.
class CScoreBalloonAI : public CSpriteAI, public CFloatingMessage {
    TATTERLY_DECLARE_CLASS(CScoreBalloonAI)

public:
    CScoreBalloonAI() { ConstructMembers(); }
    // The balloon owns the substitutions (may be null); its maker hands it to the sprite (CSprite::AdoptAI).
    CScoreBalloonAI(std::unique_ptr<CTextSubstitutionList> substitutions, int32_t layout, float duration);
    ~CScoreBalloonAI() override { DestroyMembers(); }

    // Not passed on.
    void Update(const CSpriteAIUpdateRecord& record) override;
    // Ends the chain.
    void DrawDeferred(const CSpriteAIDrawRecord& record) override;

    float GetOpacity() const;

    // What the layout draws where the sprite stands.
    CRect GetCover(const CSprite& sprite) const override;
    float GetSecondsShown() const override { return m_TimeSinceCreate; }

    int32_t m_Foo = 0;                                   // "Foo", an entry of the layout list
    CTextSubstitutionList* m_TextSubstitutionList = nullptr; // "Text Substitution List", owned
    float m_TimeSinceCreate = 0.0f;                      // "Time Since Create", seconds
    float m_Duration = 0.0f;                             // "Duration", seconds

private:
    // The layout, faded, drawn into the frame where the sprite stands.
    void DrawLayout(const CSprite& sprite, CFrameInterface& target) const;
};

// A new sprite at the point of the playfield's layer, in front of the layer's others, showing the layout with the
// substitutions for the duration (seconds).
void ShowScoreBalloon(CPlayfield& playfield, const char* layerName, const CFPoint& at,
                      std::unique_ptr<CTextSubstitutionList> substitutions, int32_t layout, float duration);

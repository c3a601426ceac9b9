#pragma once

#include "game/framework/sprites/SpriteAI.h"

#include <cstdint>
#include <memory>

class CPlayfield;
class CTextSubstitutionList;
struct CFPoint;

// A layout shown at its sprite for a while, with texts of its own, fading during its last second; then it deletes
// its sprite. The layout is drawn as if the sprite stood at (200, 200) of it.
class CScoreBalloonAI : public CSpriteAI {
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

    int32_t m_Foo = 0;                                   // "Foo", an entry of the layout list
    CTextSubstitutionList* m_TextSubstitutionList = nullptr; // "Text Substitution List", owned
    float m_TimeSinceCreate = 0.0f;                      // "Time Since Create", seconds
    float m_Duration = 0.0f;                             // "Duration", seconds
};

// A new sprite at the point of the playfield's layer, in front of the layer's others, showing the layout with the
// substitutions for the duration (seconds).
void ShowScoreBalloon(CPlayfield& playfield, const char* layerName, const CFPoint& at,
                      std::unique_ptr<CTextSubstitutionList> substitutions, int32_t layout, float duration);

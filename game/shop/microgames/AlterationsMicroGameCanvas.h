#pragma once

#include "object/classes/NormalClassInfo.h"
#include "game/framework/sprites/SpriteAI.h"

#include <cstdint>

class CClippedSpriteAI;

// The cutting board of the alterations game: scissors follow the cursor over it, and a click just at the end of
// the cut so far cuts one scissor length further along the seam, over "Cut Duration" seconds. x coordinates are the
// playfield's.
class CAlterationsMicroGameCanvas : public CSpriteAI {
    TATTERLY_DECLARE_CLASS(CAlterationsMicroGameCanvas)

public:
    CAlterationsMicroGameCanvas() { ConstructMembers(); }
    ~CAlterationsMicroGameCanvas() override { DestroyMembers(); }

    void Update(const CSpriteAIUpdateRecord& record) override;
    void Draw(const CSpriteAIDrawRecord& record) override;
    void OnMessage(CMessage& message) override;

    void SetPreFinishedSteps(uint32_t steps) { m_PreFinishedSteps = steps; }
    bool IsSeamCut() const { return m_LastCutX <= m_CutPosition; }
    float GetCutPosition() const { return m_CutPosition; }
    bool IsCutting() const { return m_CutProgress >= 0.0f; }
    void StartCut(float x, float y);
    void MoveScissors(float x, float y);

    int32_t m_CutAudio = 0;
    int32_t m_StitchingAudio = 0;
    float m_ScissorLength = 50.0f;
    float m_CutDuration = 0.5f;
    float m_FirstCutX = 200.0f;
    float m_LastCutX = 824.0f;
    float m_SlopAllowed = 4.0f;
    float m_Top = 100.0f;
    float m_Bottom = 500.0f;
    int32_t m_CanvasTopLeft[2] = {0, 0};
    int32_t m_CanvasBottomRight[2] = {800, 800};

private:
    void Init();
    void SetCutPosition(float x);

    bool m_Initialised = false;
    uint32_t m_PreFinishedSteps = 0;
    float m_CutPosition = 200.0f;
    float m_CutStart = 0.0f;
    float m_CutProgress = -1.0f;
    CClippedSpriteAI* m_Seam = nullptr;
    CClippedSpriteAI* m_Line = nullptr;
    CSprite* m_Scissors = nullptr;
};

#pragma once

#include "object/classes/NormalClassInfo.h"
#include "game/framework/sprites/SpriteAI.h"

#include <cstdint>

class CClippedSpriteAI;

// The cutting board of the alterations game: scissors follow the cursor over it. A click just at the end of the cut
// so far cuts one scissor length further along the seam, over "Cut Duration" seconds; with the button held, moving
// the scissors along the seam within a scissor length ahead of the cut's end cuts as far as they go. The cut parts
// the fabric behind the scissors. x coordinates are the playfield's.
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
    // Whether a cut started: a press at the end of the cut, within the band, while no cut runs.
    bool StartCut(float x, float y);
    void MoveScissors(float x, float y);
    // A move with the button held: the cut follows the scissors forward, up to a scissor length past its end, when
    // the move set out within that reach; scissors that stop within the slop of the seam's end cut it through.
    void DragScissors(float x, float y);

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
    bool IsInBand(float y) const { return m_Top <= y && y <= m_Bottom; }
    // The snip's sound and message, for the tip and the playfield's scripts.
    void Snip();
    // The seam cut through: what is left of it and the scissors go, and the stitching begins.
    void FinishSeam();

    bool m_Initialised = false;
    uint32_t m_PreFinishedSteps = 0;
    float m_CutPosition = 200.0f;
    float m_CutStart = 0.0f;
    float m_CutProgress = -1.0f;
    bool m_SeamFinished = false;
    // The left button went down on the board and has not come up yet.
    bool m_ButtonHeld = false;
    // A drag snips as it starts (unless its press started a cut) and again each scissor length it cuts.
    bool m_SnipDue = false;
    float m_LastSnipAt = 0.0f;
    // Where the scissors were at the last press or move, to tell a forward move from a backward one.
    float m_DragFromX = 0.0f;
    CClippedSpriteAI* m_Seam = nullptr;
    CClippedSpriteAI* m_Line = nullptr;
    // The two halves of the fabric that the cut has parted, drawn as far as the cut has gone.
    CClippedSpriteAI* m_CutAbove = nullptr;
    CClippedSpriteAI* m_CutBelow = nullptr;
    CSprite* m_Scissors = nullptr;
};

#pragma once

#include "object/classes/NormalClassInfo.h"
#include "game/shop/microgames/MicroGame.h"

class CAlterationsMicroGameCanvas;

// The player cuts along a seam with scissors; when the seam is cut OK lights up, and OK closes the game. No wrong
// moves, no hearts, and no "GameWon": the game ends by closing itself.
class CAlterationsMicroGame : public CMicroGame {
    TATTERLY_DECLARE_CLASS(CAlterationsMicroGame)

public:
    CAlterationsMicroGame() { ConstructMembers(); }
    ~CAlterationsMicroGame() override { DestroyMembers(); }

    void Update(float dt) override;
    bool OnMessage(CMessage& message) override;

protected:
    void OnStart() override;

private:
    CAlterationsMicroGameCanvas* m_Canvas = nullptr;
};

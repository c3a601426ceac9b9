#pragma once

#include "object/classes/NormalClassInfo.h"
#include "game/shop/microgames/MicroGame.h"

class CCustomer;
class CMeasurementsMicroGameCanvas;

// The customer is measured: the player runs the tape along the canvas's path and confirms with OK. No wrong moves,
// no hearts.
class CMeasurementsMicroGame : public CMicroGame {
    TATTERLY_DECLARE_CLASS(CMeasurementsMicroGame)

public:
    CMeasurementsMicroGame() { ConstructMembers(); }
    ~CMeasurementsMicroGame() override { DestroyMembers(); }

    void Update(float dt) override;
    bool OnMessage(CMessage& message) override;

protected:
    void OnStart() override;

private:
    CCustomer* m_ShownCustomer = nullptr;
    CMeasurementsMicroGameCanvas* m_Canvas = nullptr;
};

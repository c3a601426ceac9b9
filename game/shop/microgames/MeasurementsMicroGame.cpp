/*
 * Waits for the canvas to report that its path is complete, then enables the OK button and lets OK
 * win the game. Update polls the canvas, so the canvas needs no link back to the game.
 */
#include "game/shop/microgames/MeasurementsMicroGame.h"

#include "core/messages/Message.h"
#include "game/framework/sprites/ButtonSpriteAI.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/customers/CustomerOptions.h"
#include "game/shop/microgames/MeasurementsMicroGameCanvas.h"

TATTERLY_IMPLEMENT_CLASS(CMeasurementsMicroGame, CMicroGame, 1.0f, &CMicroGame::AddOKAudioProperty)

void CMeasurementsMicroGame::OnStart()
{
    m_ShownCustomer = FindShownCustomer();
    FindOKButton(true);
    m_Canvas = FindCanvas<CMeasurementsMicroGameCanvas>("Canvas");
    BroadcastOnCurrentPlayfield("Measurments Game Started");
}

void CMeasurementsMicroGame::Update(float)
{
    if (m_Finished || !m_Canvas || !m_Canvas->IsComplete())
        return;
    // A button that is still disabled marks the first update after completion. Tested after the
    // enabling below, it would never let the grunt play.
    if (m_OKButton && !m_OKButton->IsEnabled())
        PlayGrunt(GetCustomerOptions()->m_GruntMeasuringFinished, true);
    SetOKButtonEnabled(true);
    if (m_ShownCustomer)
        m_ShownCustomer->SetMood(CCustomer::kHappy);
}

bool CMeasurementsMicroGame::OnMessage(CMessage& message)
{
    if (m_Finished || !message.IsType("OK"))
        return false;
    PlayGameAudio(m_OKAudio);
    Finish("GameWon");
    return true;
}

/*
 * Runs the seam-cutting game around its canvas: the start finds the OK button and the canvas,
 * updates light OK once the canvas reports the seam cut, and the OK message closes the game.
 */
#include "game/shop/microgames/AlterationsMicroGame.h"

#include "core/messages/Message.h"
#include "game/framework/sprites/ButtonSpriteAI.h"
#include "game/shop/customers/CustomerOptions.h"
#include "game/shop/microgames/AlterationsMicroGameCanvas.h"

TATTERLY_IMPLEMENT_CLASS(CAlterationsMicroGame, CMicroGame, 1.0f, &CMicroGame::AddOKAudioProperty)

void CAlterationsMicroGame::OnStart()
{
    FindOKButton(false);
    m_Canvas = FindCanvas<CAlterationsMicroGameCanvas>("Window");
    BroadcastOnCurrentPlayfield("Alterations Game Started");
}

void CAlterationsMicroGame::Update(float)
{
    if (!m_Canvas || !m_Canvas->IsSeamCut() || !m_OKButton || m_OKButton->IsEnabled())
        return;
    // A lit button makes later updates return above, so the grunt is not repeated every frame.
    m_OKButton->SetEnabled(true);
    if (!m_Finished)
        PlayGrunt(GetCustomerOptions()->m_GruntAlterationsFinished, true);
}

bool CAlterationsMicroGame::OnMessage(CMessage& message)
{
    if (m_Finished || !message.IsType("OK"))
        return false;
    m_Finished = true;
    SetOKButtonEnabled(false);
    PlayGameAudio(m_OKAudio);
    Close();
    return true;
}

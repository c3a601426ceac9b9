#include "game/shop/microgames/AlterationsMicroGame.h"

#include "core/messages/Message.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "sound/audio/AudioList.h"
#include "game/framework/sprites/ButtonSpriteAI.h"
#include "game/shop/customers/CustomerOptions.h"
#include "game/shop/microgames/AlterationsMicroGameCanvas.h"

namespace {

void RegisterAlterationsMicroGame(CClassInfo* classInfo)
{
    classInfo->AddProperty(CAudioList::NewAudioChoice("OK Audio", TATTERLY_MEMBER(CAlterationsMicroGame, m_OKAudio)));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CAlterationsMicroGame, CMicroGame, 1.0f, &RegisterAlterationsMicroGame)

void CAlterationsMicroGame::OnStart()
{
    m_OKButton = FindAI<CButtonSpriteAI>("OK");
    if (m_OKButton)
        m_OKButton->SetEnabled(false);
    m_Canvas = FindAI<CAlterationsMicroGameCanvas>("Window");
    if (m_Canvas)
        m_Canvas->SetPreFinishedSteps(GetPreFinishedSteps());
    BroadcastOnCurrentPlayfield("Alterations Game Started");
}

void CAlterationsMicroGame::Update(float)
{
    if (!m_Canvas || !m_Canvas->IsSeamCut() || !m_OKButton || m_OKButton->IsEnabled())
        return;
    m_OKButton->SetEnabled(true);
    if (!m_Finished)
        PlayGrunt(GetCustomerOptions()->m_GruntAlterationsFinished, true);
}

bool CAlterationsMicroGame::OnMessage(CMessage& message)
{
    if (m_Finished || !message.IsType("OK"))
        return false;
    m_Finished = true;
    if (m_OKButton)
        m_OKButton->SetEnabled(false);
    PlayGameAudio(m_OKAudio);
    Close();
    return true;
}

#include "game/shop/microgames/MeasurementsMicroGame.h"

#include "core/messages/Message.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "sound/audio/AudioList.h"
#include "game/framework/sprites/ButtonSpriteAI.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/customers/CustomerOptions.h"
#include "game/shop/microgames/MeasurementsMicroGameCanvas.h"

namespace {

void RegisterMeasurementsMicroGame(CClassInfo* classInfo)
{
    classInfo->AddProperty(
        CAudioList::NewAudioChoice("OK Audio", TATTERLY_MEMBER(CMeasurementsMicroGame, m_OKAudio)));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CMeasurementsMicroGame, CMicroGame, 1.0f, &RegisterMeasurementsMicroGame)

void CMeasurementsMicroGame::OnStart()
{
    m_ShownCustomer = FindAI<CCustomer>("Customer");
    if (m_ShownCustomer)
        DressLikeCustomer(*m_ShownCustomer);
    m_OKButton = FindAI<CButtonSpriteAI>("OK");
    m_Canvas = FindAI<CMeasurementsMicroGameCanvas>("Canvas");
    if (m_Canvas)
        m_Canvas->SetPreFinishedSteps(GetPreFinishedSteps());
    BroadcastOnCurrentPlayfield("Measurments Game Started");
}

void CMeasurementsMicroGame::Update(float)
{
    if (m_Finished || !m_Canvas || !m_Canvas->IsComplete())
        return;
    if (m_OKButton && !m_OKButton->IsEnabled())
        PlayGrunt(GetCustomerOptions()->m_GruntMeasuringFinished, true);
    if (m_OKButton)
        m_OKButton->SetEnabled(true);
    if (m_ShownCustomer)
        m_ShownCustomer->SetMood(CCustomer::kHappy);
}

bool CMeasurementsMicroGame::OnMessage(CMessage& message)
{
    if (m_Finished || !message.IsType("OK"))
        return false;
    PlayGameAudio(m_OKAudio);
    Finish("GameWon", m_OKButton);
    return true;
}

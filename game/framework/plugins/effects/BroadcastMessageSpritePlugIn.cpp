/*
 * Turns a configured string into a message type and delivers it in two steps within one update,
 * first to the level and then to the sprites. With no current playfield, only the level is told.
 */
#include "game/framework/plugins/effects/BroadcastMessageSpritePlugIn.h"

#include "core/messages/Message.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/JStringProperty.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/services/ShopService.h"

namespace {

void RegisterBroadcastMessageSpritePlugIn(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CJStringProperty("Message To Send",
                                                TATTERLY_MEMBER(CBroadcastMessageSpritePlugIn, m_MessageToSend),
                                                kPropertyListed, nullptr, nullptr, 1));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CBroadcastMessageSpritePlugIn, CSpritePlugIn, 1.0f, &RegisterBroadcastMessageSpritePlugIn)

void CBroadcastMessageSpritePlugIn::Update(CPlugInUpdateInfo& info)
{
    // Done is set whatever the receivers do, so a sequence is not held up here.
    info.m_Done = true;
    // This local keeps the text alive for both messages, which are built from its pointer.
    const CJString name = m_MessageToSend.GetEightBitForm();
    const CMessage control(name.GetText());
    GetShopService().Get().HandleLevelControlMessage(control);
    // A message of its own for the sprites: what the level did with the first tells them nothing.
    if (CPlayfield* const playfield = GetCurrentPlayfield()) {
        CMessage message(name.GetText());
        playfield->BroadcastMessage(message);
    }
}

/*
 * Implements a script action that sends a message to chosen sprites. It first resolves the
 * reference into a local target list, then delivers to each target in turn and merges the results
 * into the action's context.
 */
#include "game/framework/plugins/ActionSendMessage.h"

#include "core/messages/Message.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/ObjectProperty.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/sprites/Sprite.h"
#include "game/framework/sprites/SpriteList.h"

namespace {

void RegisterActionSendMessage(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CJStringProperty("Message", TATTERLY_MEMBER(CActionSendMessage, m_Message),
                                                kPropertyListed, nullptr, nullptr, 1));
    classInfo->AddProperty(new CObjectProperty(
        "Sprite To Send To", TATTERLY_MEMBER(CActionSendMessage, m_SpriteToSendTo), kPropertyListed));
}

// The context's sprite, when it is one.
CSprite* AsSprite(CObject* object)
{
    // The kind check is what makes the static_cast valid; null or an object of another class gives
    // null.
    return object && object->IsKindOf(CSprite::SGetClassInfo()) ? static_cast<CSprite*>(object) : nullptr;
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CActionSendMessage, CAction, 1.0f, &RegisterActionSendMessage)

void CActionSendMessage::DoExecute(CActionContext& context)
{
    // The targets are gathered first: a message may make its receiver add or move sprites.
    CSpriteList targets;
    // This case needs no playfield. If the context holds no sprite, the list stays empty and
    // nothing is sent.
    if (m_SpriteToSendTo.IsExactlyThis()) {
        if (CSprite* const self = AsSprite(context.m_Sprite))
            targets.Append(self);
    } else if (const CPlayfield* const playfield = GetCurrentPlayfield()) {
        playfield->FindSpritesByReference(m_SpriteToSendTo, targets);
    }
    for (int32_t i = 0; i < targets.GetCount(); ++i) {
        // Each target gets a message of its own, so a handled mark cannot carry over: if the
        // second of three handles it, the third still receives an unhandled one.
        CMessage message(m_Message.GetText());
        targets.At(i)->OnMessage(message);
        if (message.IsHandled())
            context.m_Handled = true;
    }
}

/*
 * Shows a short-lived text at its sprite and finishes in the same update. The point comes from the
 * shared spawn helper and the text from the message expression, both worked out when the update
 * runs.
 */
#include "game/framework/plugins/effects/SpritePlugInSpawnFloatingText.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/FPointProperty.h"
#include "game/framework/display/PrintPowerUpTextAI.h"
#include "game/framework/plugins/effects/SpawnPoint.h"
#include "game/framework/script/ExpressionProperty.h"
#include "game/framework/script/ExpressionText.h"
#include "game/framework/sprites/Sprite.h"

namespace {

void RegisterSpritePlugInSpawnFloatingText(CClassInfo* classInfo)
{
    auto* const message =
        new CExpressionProperty("Message", TATTERLY_MEMBER(CSpritePlugInSpawnFloatingText, m_Message));
    CExpressionDisplayableText text;
    text.ResetToDefaults();
    message->SetDefaultObject(&text);
    classInfo->AddProperty(message);
    // The property name is the one saved files carry, so its spelling has to stay.
    classInfo->AddProperty(new CFPointProperty("Posiiton Offset",
                                               TATTERLY_MEMBER(CSpritePlugInSpawnFloatingText, m_PositionOffset),
                                               kPropertyListed, 0.0f, 0.0f, nullptr));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CSpritePlugInSpawnFloatingText, CSpritePlugIn, 1.0f, &RegisterSpritePlugInSpawnFloatingText)

void CSpritePlugInSpawnFloatingText::Update(CPlugInUpdateInfo& info)
{
    // Done comes first so that the return for a missing sprite also finishes.
    info.m_Done = true;
    if (!GetSprite())
        return;
    // The expression is evaluated once per spawn, for the text handed over here.
    SpawnPowerUpText(GetSpawnPoint(*GetSprite(), m_PositionOffset), EvaluateText(m_Message));
}

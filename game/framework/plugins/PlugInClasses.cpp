/*
 * Refers to one symbol from each plug-in source, so that a static link pulls in object files whose
 * start-up registrations would otherwise be left out.
 */
#include "game/framework/plugins/PlugInClasses.h"

#include "game/framework/plugins/ActionBroadcastMessage.h"
#include "game/framework/plugins/ActionSendMessage.h"
#include "game/framework/plugins/SpritePlugInFastForward.h"
#include "game/framework/plugins/SpritePlugInRandomOrderSequence.h"
#include "game/framework/plugins/SpritePlugInTranslators.h"
#include "game/framework/targets/ScriptPositionAbsolutePoint.h"
#include "game/framework/targets/ScriptPositionCalculatedPoint.h"
#include "game/framework/targets/ScriptPositionNamedObject.h"
#include "game/framework/targets/ScriptPositionThisSprite.h"

// The returned class infos are unused, since the reference alone does the work. A plug-in class
// added in a source file of its own needs a line here too.
void LinkPlugInClasses()
{
    // One class (or function) of each file keeps the file, and with it its registrations and translators.
    CActionBroadcastMessage::SGetClassInfo();
    CActionSendMessage::SGetClassInfo();
    CSpritePlugInFastForward::SGetClassInfo();
    CSpritePlugInRandomOrderSequence::SGetClassInfo();
    CScriptPositionAbsolutePoint::SGetClassInfo();
    CScriptPositionCalculatedPoint::SGetClassInfo();
    CScriptPositionNamedObject::SGetClassInfo();
    CScriptPositionThisSprite::SGetClassInfo();
    LinkSpritePlugInTranslators();
}

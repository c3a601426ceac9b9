/*
 * Registers the abstract base of script positions, which has no properties itself.
 */
#include "game/framework/targets/ScriptPosition.h"

TATTERLY_IMPLEMENT_ABSTRACT_CLASS(CScriptPosition, CObject, 1.0f, nullptr)

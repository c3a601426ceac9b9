#include "game/framework/script/ScriptClasses.h"

#include "game/framework/script/Action.h"
#include "game/framework/script/ExpressionArithmetic.h"
#include "game/framework/script/ExpressionBoolean.h"
#include "game/framework/script/ExpressionComparisons.h"
#include "game/framework/script/ExpressionConditional.h"
#include "game/framework/script/ExpressionMath.h"
#include "game/framework/script/ExpressionNumber.h"
#include "game/framework/script/ExpressionScriptingText.h"
#include "game/framework/script/ExpressionText.h"

void LinkScriptClasses()
{
    // One class of each file is enough to keep the file, and with it its registrations and translators.
    CAction::SGetClassInfo();
    CExpressionAdd::SGetClassInfo();
    CExpressionAnd::SGetClassInfo();
    CExpressionIfLessThan::SGetClassInfo();
    CExpressionIfThen::SGetClassInfo();
    CExpressionScale::SGetClassInfo();
    CExpressionNumber::SGetClassInfo();
    CExpressionScriptingText::SGetClassInfo();
    CExpressionPartOfText::SGetClassInfo();
}

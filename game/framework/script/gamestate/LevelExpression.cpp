/*
 * Gives the current level counted from 1, with 0 for a tutorial level.
 */
#include "game/framework/script/gamestate/LevelExpression.h"

#include "game/framework/script/ExpressionValue.h"
#include "game/framework/services/ShopService.h"

TATTERLY_IMPLEMENT_CLASS(CLevelExpression, CExpression, 1.0f, nullptr)

void CLevelExpression::Evaluate(const CExpressionContext&, CExpressionValue& value)
{
    const CShopService& shop = GetShopService().Get();
    value.SetInt(shop.GetCurrentLevelIndex() + 1);
    // Replaces the number set just above, whatever the level index is.
    if (shop.IsTutorialLevel())
        value.SetInt(0);
}

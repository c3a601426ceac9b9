/*
 * Ties the toolkit's theme specifier to the game's one theme name.
 */
#include "game/framework/game/BoardTheme.h"

CBoardTheme::CBoardTheme(CJWindow* parent) : CThemeSpecifier(parent, kName)
{
}

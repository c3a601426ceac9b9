/*
 * Registers the passable flag as a tile's one property; the parent, the costs and the open and
 * closed marks stay unregistered.
 */
#include "game/framework/paths/MapGridTile.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/BoolProperty.h"

namespace {

void RegisterMapGridTile(CClassInfo* classInfo)
{
    classInfo->AddProperty(
        new CBoolProperty("Passable", TATTERLY_MEMBER(CMapGridTile, m_Passable), kPropertyListed, true, nullptr));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CMapGridTile, CObject, 1.0f, &RegisterMapGridTile)

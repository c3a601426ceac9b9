#include "game/shop/tiles/Tile.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/FPointProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "game/shop/tiles/TileStyleSheet.h"

namespace {

void RegisterTile(CClassInfo* classInfo)
{
    auto* const style = new CListProperty("Tile Style", TATTERLY_MEMBER(CTile, m_TileStyle), GetTileStyleSheetArray(),
                                          kPropertyListed, nullptr, nullptr);
    // On the board style 0 is an empty cell.
    style->SetZeroMeansNone(true);
    classInfo->AddProperty(style);
    classInfo->AddProperty(
        new CFPointProperty("Offset", TATTERLY_MEMBER(CTile, m_Offset), kPropertyListed, 0.0f, 0.0f, nullptr));
    classInfo->AddProperty(
        new CFPointProperty("Velocity", TATTERLY_MEMBER(CTile, m_Velocity), kPropertyListed, 0.0f, 0.0f, nullptr));
    classInfo->AddProperty(
        new CBoolProperty("Marked", TATTERLY_MEMBER(CTile, m_Marked), kPropertyListed, false, nullptr));
    classInfo->AddProperty(
        new CFloatProperty("Age", TATTERLY_MEMBER(CTile, m_Age), kPropertyListed, 0.0f, nullptr, 0.0f, 0.0f, 0.1f));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CTile, CObject, 1.0f, &RegisterTile)

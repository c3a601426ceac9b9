#include "game/shop/microgames/MicroGame.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/Formula.h"
#include "object/properties/ListProperty.h"
#include "object/properties/UintProperty.h"
#include "game/framework/playfield/PlayfieldLibrary.h"

namespace {

void RegisterMicroGame(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CListProperty("UI Playfield", TATTERLY_MEMBER(CMicroGame, m_UIPlayfield),
                                             GetPlayfieldLibrary(), kPropertyListed, nullptr, nullptr));
    auto* const level = new CUintProperty("Minimum Level", TATTERLY_MEMBER(CMicroGame, m_MinimumLevel),
                                          kPropertyListed, 0, nullptr, 0, 0);
    level->SetFormula(GetOneBasedFormula());
    classInfo->AddProperty(level);
}

} // namespace

TATTERLY_IMPLEMENT_ABSTRACT_CLASS(CMicroGame, CObject, 1.0f, &RegisterMicroGame)

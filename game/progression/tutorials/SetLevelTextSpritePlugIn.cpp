/*
 * Registers the plug-in's one text property and puts a new object into its default state. No
 * behaviour is added here: the text is merely carried.
 */
#include "game/progression/tutorials/SetLevelTextSpritePlugIn.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/JStringProperty.h"

namespace {

void RegisterSetLevelTextSpritePlugIn(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CJStringProperty("Level Text", TATTERLY_MEMBER(CSetLevelTextSpritePlugIn, m_LevelText),
                                                kPropertyListed, "New version of text", nullptr, 1, true));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CSetLevelTextSpritePlugIn, CSpritePlugIn, 1.0f, &RegisterSetLevelTextSpritePlugIn)

CSetLevelTextSpritePlugIn::CSetLevelTextSpritePlugIn()
{
    ConstructMembers();
    // Comes after ConstructMembers so that the defaults are written to members already set up.
    ResetToDefaults();
}

CSetLevelTextSpritePlugIn::~CSetLevelTextSpritePlugIn()
{
    DestroyMembers();
}

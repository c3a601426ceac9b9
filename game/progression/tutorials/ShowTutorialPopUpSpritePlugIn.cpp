/*
 * Registers the settings of a script step and, on its update, passes them to ShowTutorial. That
 * function decides whether anything appears; this class keeps no record of the result. The step
 * finishes in the same update either way.
 */
#include "game/progression/tutorials/ShowTutorialPopUpSpritePlugIn.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/ListProperty.h"
#include "game/progression/tutorials/ShowTutorial.h"
#include "game/progression/tutorials/Tutorial.h"

namespace {

void RegisterShowTutorialPopUpSpritePlugIn(CClassInfo* classInfo)
{
    auto* const tutorial = new CListProperty("Tutorial", TATTERLY_MEMBER(CShowTutorialPopUpSpritePlugIn, m_Tutorial),
                                             GetTutorialArray(), kPropertyListed, nullptr, nullptr);
    // Matches ShowTutorial, which shows nothing for index 0, so a step left at its initial value
    // is harmless to the script.
    tutorial->SetZeroMeansNone(true);
    classInfo->AddProperty(tutorial);
    classInfo->AddProperty(new CBoolProperty("Skip If Shown Before",
                                             TATTERLY_MEMBER(CShowTutorialPopUpSpritePlugIn, m_SkipIfShownBefore),
                                             kPropertyListed, false, nullptr));
    classInfo->AddProperty(new CBoolProperty("Is Micro Game Tutorial",
                                             TATTERLY_MEMBER(CShowTutorialPopUpSpritePlugIn, m_IsMicroGameTutorial),
                                             kPropertyListed, false, nullptr));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CShowTutorialPopUpSpritePlugIn, CSpritePlugIn, 1.0f, &RegisterShowTutorialPopUpSpritePlugIn)

CShowTutorialPopUpSpritePlugIn::CShowTutorialPopUpSpritePlugIn()
{
    // The starting values come from the member initialisers in the header. They agree with the
    // defaults registered above, so a change to one belongs in the other too.
    ConstructMembers();
}

CShowTutorialPopUpSpritePlugIn::~CShowTutorialPopUpSpritePlugIn()
{
    DestroyMembers();
}

void CShowTutorialPopUpSpritePlugIn::Update(CPlugInUpdateInfo& info)
{
    ShowTutorial(m_Tutorial, m_SkipIfShownBefore, m_IsMicroGameTutorial);
    // Set whatever ShowTutorial did: a tutorial skipped as already seen, or one with no playfield
    // to appear on, does not hold up the script.
    info.m_Done = true;
}

/*
 * Makes a worker's look editable as named properties and owns the one library that holds all such
 * looks. The register function ties each animation, the walking speed and the feet offset to its
 * field, and the class macro passes that function on. Other code reaches the sheets through the
 * library getter.
 */
#include "game/shop/workers/WorkerStyleSheet.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/FPointProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "game/framework/ContentChoice.h"

namespace {

void RegisterWorkerStyleSheet(CClassInfo* classInfo)
{
    classInfo->AddProperty(NewSequenceChoice("Idle Sequence", TATTERLY_MEMBER(CWorkerStyleSheet, m_IdleSequence)));
    classInfo->AddProperty(
        NewSequenceChoice("Working Sequence", TATTERLY_MEMBER(CWorkerStyleSheet, m_WorkingSequence)));
    // At the default speed a path of 900 pixels takes two seconds before any multiplier is
    // applied.
    classInfo->AddProperty(new CFloatProperty("Walking Speed", "Pixels Per Sec",
                                              TATTERLY_MEMBER(CWorkerStyleSheet, m_WalkingSpeed), kPropertyListed,
                                              450.0f, nullptr, 0.0f, 0.0f, 1.0f));
    // With the default offset, a sprite whose origin is at (200, 240) has its feet at (200, 300).
    classInfo->AddProperty(new CFPointProperty("Feet Offset", TATTERLY_MEMBER(CWorkerStyleSheet, m_FeetOffset),
                                               kPropertyListed, 0.0f, 60.0f, nullptr));
    // There is no property for walking right, since that direction reuses this sequence mirrored.
    classInfo->AddProperty(
        NewSequenceChoice("Walk Left Sequence", TATTERLY_MEMBER(CWorkerStyleSheet, m_WalkLeftSequence)));
    classInfo->AddProperty(
        NewSequenceChoice("Walk Down Sequence", TATTERLY_MEMBER(CWorkerStyleSheet, m_WalkDownSequence)));
    classInfo->AddProperty(
        NewSequenceChoice("Walk Up Sequence", TATTERLY_MEMBER(CWorkerStyleSheet, m_WalkUpSequence)));
    classInfo->AddProperty(NewSequenceChoice("Shopping Silhouette Sequence",
                                                 TATTERLY_MEMBER(CWorkerStyleSheet, m_ShoppingSilhouetteSequence)));
    classInfo->AddProperty(
        NewSequenceChoice("Waiting For Bin Sequence", TATTERLY_MEMBER(CWorkerStyleSheet, m_WaitingForBinSequence)));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CWorkerStyleSheet, CObject, 1.0f, &RegisterWorkerStyleSheet)

CObjectArrayTemplate<CWorkerStyleSheet>* GetWorkerStyleSheetArray()
{
    // The function-local static is built on the first call and lives until the program ends, so
    // every caller shares one library and the returned pointer is never null.
    static CObjectArrayTemplate<CWorkerStyleSheet> library("WorkerStyleSheet", "Resources");
    return &library;
}

/*
 * Publishes the fields of the returns upgrade as listed properties and registers the class as a
 * kind of CUpgrade. It holds data only and has no behaviour of its own here. The defaults given to
 * the properties repeat the member initialisers in the header, so a change to one needs the same
 * change to the other.
 */
#include "game/shop/returns/ReturnsUpgrade.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/FPointProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PointProperty.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "game/framework/ContentChoice.h"

namespace {

void RegisterReturnsUpgrade(CClassInfo* classInfo)
{
    using R = CReturnsUpgrade;
    // One property covers both array elements, columns first: the default of 7 by 12 makes 84
    // cells.
    classInfo->AddProperty(new CPointProperty("Bin Size", TATTERLY_MEMBER(R, m_BinSize), kPropertyListed, 7, 12,
                                              nullptr));
    classInfo->AddProperty(NewSequenceChoice("Background Sequence", TATTERLY_MEMBER(R, m_BackgroundSequence)));
    classInfo->AddProperty(NewChoiceOfNone("Washing Overlay Sequence", TATTERLY_MEMBER(R, m_WashingOverlaySequence),
                                           &GetSequenceList(), "WashingMachineAnim"));
    classInfo->AddProperty(NewSequenceChoice("Flap Open Sequence", TATTERLY_MEMBER(R, m_FlapOpenSequence)));
    classInfo->AddProperty(NewSequenceChoice("Flap Closed Sequence", TATTERLY_MEMBER(R, m_FlapClosedSequence)));
    classInfo->AddProperty(
        new CFPointProperty("Tile Offset", TATTERLY_MEMBER(R, m_TileOffset), kPropertyListed, 0.0f, 0.0f, nullptr));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CReturnsUpgrade, CUpgrade, 1.0f, &RegisterReturnsUpgrade)

/*
 * Builds list properties in which zero means no choice; the sequence and layout forms differ only
 * in the list they pass to the common function.
 */
#include "game/framework/ContentChoice.h"

#include "object/properties/ListProperty.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "text/overlays/FrameOverlayOptionsList.h"

CListProperty* NewChoiceOfNone(const char* displayName, int32_t memberOffset, int32_t valueSize, CVirtualArray* list,
                               const char* defaultName)
{
    auto* const choice =
        new CListProperty(displayName, memberOffset, valueSize, list, kPropertyListed, defaultName, nullptr);
    // Set on the property after construction, so a choice made directly with CListProperty does
    // not get this meaning.
    choice->SetZeroMeansNone(true);
    return choice;
}

CListProperty* NewSequenceChoice(const char* displayName, int32_t memberOffset, int32_t valueSize)
{
    // No default name is passed, so null reaches the property.
    return NewChoiceOfNone(displayName, memberOffset, valueSize, &GetSequenceList());
}

CListProperty* NewLayoutChoice(const char* displayName, int32_t memberOffset, int32_t valueSize)
{
    return NewChoiceOfNone(displayName, memberOffset, valueSize, &GetFrameOverlayOptionsList());
}

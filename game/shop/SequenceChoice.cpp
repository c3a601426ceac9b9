/*
 * Builds a property that picks a sequence from the game's shared list by index.
 */
#include "game/shop/SequenceChoice.h"

#include "graphics/frames/SequenceList.h"
#include "object/ListProperty.h"

CListProperty* NewShopSequenceChoice(const char* displayName, int32_t memberOffset, int32_t valueSize)
{
    auto* const choice =
        new CListProperty(displayName, memberOffset, valueSize, &GetSequenceList(), kPropertyListed, nullptr, nullptr);
    choice->SetZeroMeansNone(true);
    // The caller receives a bare pointer from new; nothing here keeps or deletes it.
    return choice;
}

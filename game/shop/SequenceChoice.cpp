#include "game/shop/SequenceChoice.h"

#include "graphics/frames/SequenceList.h"
#include "object/ListProperty.h"

CListProperty* NewSequenceChoice(const char* displayName, int32_t memberOffset, int32_t valueSize)
{
    return new CListProperty(displayName, memberOffset, valueSize, &GetSequenceList(), kPropertyListed, nullptr,
                             nullptr);
}

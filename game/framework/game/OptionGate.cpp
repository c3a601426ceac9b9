/*
 * Tells packed content from loose files by one archive lookup.
 */
#include "game/framework/game/OptionGate.h"

#include "core/archives/ArchiveRegistry.h"

bool IsShippedContent()
{
    static const bool shipped = ExistsInArchives("Resources/Credits.Object.txt");
    return shipped;
}

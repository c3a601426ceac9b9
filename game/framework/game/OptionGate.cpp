#include "game/framework/game/OptionGate.h"

#include "core/ArchiveRegistry.h"

bool IsShippedContent()
{
    static const bool shipped = ExistsInArchives("Resources/Credits.Object.txt");
    return shipped;
}

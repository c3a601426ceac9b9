#include "graphics/blit/GamePalette.h"

#include "graphics/frames/colours/Palette.h"

#include <cstring>

namespace {

CPalette& MakeInverse()
{
    static CPalette inverse;
    return inverse;
}

} // namespace

CPalette& GetGamePalette()
{
    static CPalette palette;
    return palette;
}

CPalette& GetGamePaletteInverse()
{
    CPalette& inverse = MakeInverse();
    if (inverse.GetType() != EPaletteType::Nearest555)
        ResetGamePaletteInverse();
    return inverse;
}

void ResetGamePaletteInverse()
{
    CPalette& inverse = MakeInverse();
    inverse.SetType(EPaletteType::Nearest555);
    inverse.SetLinkedPalette(&GetGamePalette());
    // A lazily filled table starts with every key unknown (0), not with the identity bytes a new table gets.
    std::memset(inverse.GetData(), 0, static_cast<size_t>(inverse.GetDataSize()));
}

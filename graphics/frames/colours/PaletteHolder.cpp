/*
 * Ties CPaletteHolder to its base CObject in the class system, registering no properties.
 */
#include "graphics/frames/colours/PaletteHolder.h"

TATTERLY_IMPLEMENT_CLASS(CPaletteHolder, CObject, 1.0f, nullptr)

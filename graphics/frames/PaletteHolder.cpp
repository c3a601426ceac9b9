/*
 * Holds only the class macro for CPaletteHolder, naming CObject.
 */
#include "graphics/frames/PaletteHolder.h"

TATTERLY_IMPLEMENT_CLASS(CPaletteHolder, CObject, 1.0f, nullptr)

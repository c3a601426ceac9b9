/*
 * Implements the printer that leaves the frame untouched.
 */
#include "game/framework/display/PrintPlugInNone.h"

TATTERLY_IMPLEMENT_CLASS(CPrintPlugInNone, CPrintPlugIn, 1.0f, nullptr)

void CPrintPlugInNone::Print(const CPrintRecord&) {}

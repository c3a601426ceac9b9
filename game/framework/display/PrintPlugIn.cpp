/*
 * Supplies the do-nothing animation step that printers without animation inherit.
 */
#include "game/framework/display/PrintPlugIn.h"

TATTERLY_IMPLEMENT_ABSTRACT_CLASS(CPrintPlugIn, CObject, 1.0f, nullptr)

void CPrintPlugIn::Advance(const CSpriteAIUpdateRecord&) {}

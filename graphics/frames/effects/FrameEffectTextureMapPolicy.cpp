/*
 * Registers the abstract base of the texture mapping policies, without properties.
 */
#include "graphics/frames/effects/FrameEffectTextureMapPolicy.h"

TATTERLY_IMPLEMENT_ABSTRACT_CLASS(CFrameEffectTextureMapPolicy, CObject, 1.0f, nullptr)

/*
 * Registers an abstract class that adds no properties or behaviour to CFrameSelector.
 */
#include "game/framework/frameselectors/NonAnimatedFrameSelector.h"

TATTERLY_IMPLEMENT_ABSTRACT_CLASS(CNonAnimatedFrameSelector, CFrameSelector, 1.0f, nullptr)

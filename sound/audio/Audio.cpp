#include "sound/audio/Audio.h"

TATTERLY_IMPLEMENT_ABSTRACT_CLASS(CAudio, CObject, 1.0f, nullptr)

#pragma once

#include "ui/themes/WindowSkin.h"

// Sets up a static text; it draws nothing of its own.
class CStaticTextSkin : public CWindowSkin {
public:
    using CWindowSkin::CWindowSkin;
};

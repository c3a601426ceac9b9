#pragma once

#include <cstdint>

// Values of every justification argument, as layouts store them: a text lines up left of, centred on or right of
// its x.
enum EJustification : int32_t {
    JustifyLeft = 0,
    JustifyCenter = 1,
    JustifyRight = 2,
};

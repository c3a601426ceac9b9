#pragma once

#include "object/pointers/PointerToBeNulledArray.h"
#include "object/pointers/SmartPointerToBeNulledTemplate.h"
#include "ui/JWindow.h"

// A weak pointer to a window: it reads null once the window is deleted.
using CJWindowPointer = CSmartPointerToBeNulledTemplate<CJWindow, CPointerToBeNulledArray,
                                                       CNonCObjectPointerToBeNulledArrayAccessor<CJWindow>>;

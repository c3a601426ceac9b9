#pragma once

#include "object/commands/ObjectFunctionCommand.h"

class CJWindow;

// A member of a window (a virtual one runs the window's own form), with an optional member that says whether it may
// run. The window must outlive the command; the command owns nothing.
class CJWindowFunctionCommand : public CObjectFunctionCommand<CJWindow> {
public:
    using CObjectFunctionCommand<CJWindow>::CObjectFunctionCommand;
};

#pragma once

#include "game/framework/frameselectors/FrameSelector.h"

// A selector whose picture does not change with time.
class CNonAnimatedFrameSelector : public CFrameSelector {
    TATTERLY_DECLARE_CLASS(CNonAnimatedFrameSelector)

public:
    CNonAnimatedFrameSelector() { ConstructMembers(); }
    ~CNonAnimatedFrameSelector() override { DestroyMembers(); }
};

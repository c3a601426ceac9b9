#pragma once

#include "game/framework/display/PrintPlugIn.h"

// Prints nothing: the display of a plug-in that shows no value.
class CPrintPlugInNone : public CPrintPlugIn {
    TATTERLY_DECLARE_CLASS(CPrintPlugInNone)

public:
    CPrintPlugInNone() { ConstructMembers(); }
    ~CPrintPlugInNone() override { DestroyMembers(); }

    void Print(const CPrintRecord& record) override;
};

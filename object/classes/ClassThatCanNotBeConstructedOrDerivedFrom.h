#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"

// A registered abstract class that no class derives from: a pointer handle typed to it accepts no object. The text
// reader hands such a handle to top-level objects read from untracked streams, which no slot holds.
class CClassThatCanNotBeConstructedOrDerivedFrom final : public CObject {
    TATTERLY_DECLARE_CLASS(CClassThatCanNotBeConstructedOrDerivedFrom)

private:
    CClassThatCanNotBeConstructedOrDerivedFrom() = delete;
};

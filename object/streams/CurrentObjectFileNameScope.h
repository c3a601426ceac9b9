#pragma once

#include "core/strings/JString.h"

// Names the source of the objects read while it lives, and gives the previous name back on every way out.
class CCurrentObjectFileNameScope {
public:
    explicit CCurrentObjectFileNameScope(const CJString& name);
    ~CCurrentObjectFileNameScope();
    CCurrentObjectFileNameScope(const CCurrentObjectFileNameScope&) = delete;
    CCurrentObjectFileNameScope& operator=(const CCurrentObjectFileNameScope&) = delete;

private:
    CJString m_Previous;
};

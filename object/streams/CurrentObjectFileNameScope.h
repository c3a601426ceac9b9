#pragma once

#include "core/files/CurrentObjectFile.h"

class CJString;

// Names the source of the objects read while it lives, and gives the previous name back on every way out.
class CCurrentObjectFileNameScope {
public:
    // The name stands alone while the scope lives.
    explicit CCurrentObjectFileNameScope(const CJString& name) { PushCurrentObjectFileName(name); }
    // The current name with ":" and the part (the name of the property that holds an object read inside another, or
    // of the list property that looks a name up), which outlives the scope.
    static CCurrentObjectFileNameScope Extending(const CJString& part)
    {
        return CCurrentObjectFileNameScope(part, SExtension{});
    }
    static CCurrentObjectFileNameScope Extending(CJString&&) = delete;
    ~CCurrentObjectFileNameScope() { PopCurrentObjectFileName(); }
    CCurrentObjectFileNameScope(const CCurrentObjectFileNameScope&) = delete;
    CCurrentObjectFileNameScope& operator=(const CCurrentObjectFileNameScope&) = delete;

private:
    struct SExtension {};
    CCurrentObjectFileNameScope(const CJString& part, SExtension) { PushCurrentObjectFileNameExtension(part); }
};

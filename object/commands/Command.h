#pragma once

#include "core/memory/SmallBlockPool.h"

// One action that a button, menu entry, hot key or typed word runs, and whether it is possible now: the toolkit
// enables a control from its command's answer. Whoever holds a command owns it and deletes it.
class CCommand : public CPooledClassBase {
public:
    CCommand() = default;
    virtual ~CCommand() = default;
    CCommand(const CCommand&) = delete;
    CCommand& operator=(const CCommand&) = delete;

    virtual void Execute() = 0;
    virtual bool CanExecute() { return true; }
    // Whether CanExecute asks anything; a control without such a test stays enabled.
    virtual bool HasCanExecute() { return false; }
    virtual int GetValue() { return 0; }
};

// The command that does nothing, for a control that must hold one.
class CNullCommand : public CCommand {
public:
    void Execute() override {}
};

#pragma once

#include "core/services/Service.h"

// One pass of the game window's message pump, which the shell owns. Long operations on any floor (loading loops,
// waits) call ProcessSystemEvents to keep the window alive.
class CSystemEventPump {
public:
    virtual ~CSystemEventPump() = default;
    // A call from inside a pass returns at once.
    virtual void ProcessSystemEvents() = 0;
};

CService<CSystemEventPump>& GetSystemEventPumpService();

void ProcessSystemEvents();

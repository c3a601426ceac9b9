/*
 * Passes a request to keep the window alive on to the bound pump; the neutral pump does nothing.
 */
#include "core/services/SystemEvents.h"

namespace {

class CNoSystemEventPump final : public CSystemEventPump {
public:
    void ProcessSystemEvents() override {}
};

} // namespace

CService<CSystemEventPump>& GetSystemEventPumpService()
{
    static CNoSystemEventPump none;
    static CService<CSystemEventPump> service("System Event Pump", none);
    return service;
}

void ProcessSystemEvents()
{
    GetSystemEventPumpService().Get().ProcessSystemEvents();
}

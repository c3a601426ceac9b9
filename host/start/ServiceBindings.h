#pragma once

#include <vector>

class CServiceSlot;

// Binds every service of the engine and the game, the one place that does: each floor's calls up the house reach
// the implementation bound here. Services whose owner is still to be built are bound to their neutral stand-ins,
// all of them listed by GetServicesAwaitingTheirOwners.
void BindServices();
// The tables of hooks that the floors still fill one entry at a time, until each becomes a service.
void InstallHooks();

// A service bound to its neutral stand-in, and the part of the game that will stand behind it.
struct CAwaitedService {
    CServiceSlot* m_Service;
    const char* m_Owner;
};
// The list shrinks as the parts of the game are built, each taking its entries out.
const std::vector<CAwaitedService>& GetServicesAwaitingTheirOwners();

#pragma once

#include <vector>

class CServiceSlot;

// Binds every service of the engine and the game, the one place that does: each floor's calls up the house reach
// the implementation bound here. Services whose owner is still to be built are bound to their neutral stand-ins,
// all of them listed by GetServicesAwaitingTheirOwners. The editor's browser items are handed to the libraries
// they show here too.
void BindServices();

// A service bound to its neutral stand-in, and the part of the game that will stand behind it.
struct CAwaitedService {
    CServiceSlot* m_Service;
    const char* m_Owner;
};
// The list shrinks as the parts of the game are built, each taking its entries out.
const std::vector<CAwaitedService>& GetServicesAwaitingTheirOwners();

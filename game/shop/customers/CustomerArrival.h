#pragma once

#include <cstdint>

class CCustomer;
class CJString;

// When the next customer comes into the shop and who it is: the per-step arrival of the running level (while no
// window pauses the shop), the scripted and dealt customer styles, the rushed choice, the wish and the extra stations
// that keep the level's mean number of stations per customer.

// One step of arrivals; nothing without a running level. Once nobody is left to send (or the debug mode finishes the
// level) the step ends the player's part instead when the floor is empty.
void UpdateCustomerArrivals();
// A new customer in the first free waiting chair, named `scriptingName` (else "Customer<n>"); null when no chair is
// free or no style is left to send.
CCustomer* SpawnCustomer(const CJString& scriptingName, bool forceRushed);
// The customer AI of the first sprite of the current playfield's layer "Customers" (the one drawn on top), or null
// when the layer is missing or empty or its first sprite is no customer.
CCustomer* FindFirstCustomerOnFloor();
// The shop's sign that no more customers will come today: the HUD's "Just Closed" sound and effect.
void ShowShopClosedEffect();
// The customer's extra stations: types it visits beyond its wish, while the level's mean stays below its aim.
void ChooseExtraStations(CCustomer& customer);

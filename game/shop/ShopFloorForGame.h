#pragma once

class CCustomerArrivalService;

// The shop floor as the game object reaches it: the arrival step of the running level. The composition root binds
// it.
CCustomerArrivalService& GetCustomerArrivalForGame();

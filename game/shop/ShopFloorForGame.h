#pragma once

class CCustomerArrivalService;
class CStationsService;

// The shop floor as the game object and the level's figures reach it: the arrival step of the running level, and
// the rewards its returns station gave. The composition root binds them.
CCustomerArrivalService& GetCustomerArrivalForGame();
CStationsService& GetStationsForGame();

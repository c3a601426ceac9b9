#pragma once

class CCustomerArrivalService;
class CStationsService;

// The shop floor's customers and stations as the game object and the goods reach them: the arrival step of the
// running level, and the stations that stand on its floor. The composition root binds them.
CCustomerArrivalService& GetCustomerArrivalForGame();
CStationsService& GetStationsForGame();

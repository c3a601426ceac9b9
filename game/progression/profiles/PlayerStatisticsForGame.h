#pragma once

class CPlayerStatisticsService;

// The current player's statistics as the game object keeps them: the player's clocks and the save at the end of
// the game. The composition root binds it as the player-statistics service.
CPlayerStatisticsService& GetPlayerStatisticsForGame();

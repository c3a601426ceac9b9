#pragma once

class CMicroGamesService;

// The micro-games as the level options see them: the running game's playfield, its step, its end and its restart.
CMicroGamesService& GetMicroGamesForLevel();

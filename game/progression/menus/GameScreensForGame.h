#pragma once

class CGameScreensService;

// The game's screens as the game object opens, finds and closes them.
CGameScreensService& GetGameScreensForGame();

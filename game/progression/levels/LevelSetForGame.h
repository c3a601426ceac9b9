#pragma once

class CLevelSetService;

// The level set as the shop floor and the profiles reach it: the levels of "Levels", the current one among them and
// the current player's record of it. The composition root binds it as the level set service.
CLevelSetService& GetLevelSetForGame();

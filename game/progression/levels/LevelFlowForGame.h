#pragma once

class CLevelFlowService;

// The flow of levels as the game object runs it: the starting game state, the start of a level on fresh clones, the
// step of the held level and its end. The composition root binds it as the level flow service.
CLevelFlowService& GetLevelFlowForGame();

#pragma once

class CDebugWordsService;

// The hidden debug mode of the game: its typed words and the level requests they raise.
CDebugWordsService& GetDebugWordsForGame();

#pragma once

class CDebugWordsService;

// The hidden debug mode of the game: its typed words and the level requests they raise.
CDebugWordsService& GetDebugWordsForGame();

// The debug mode's switch that makes the end-of-level screen list the advice it could have given.
bool IsAdviceListShown();

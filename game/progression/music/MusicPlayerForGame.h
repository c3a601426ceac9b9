#pragma once

class CMusicService;

// The music player as the game object reaches it: the main menu's period song at start, the step, the fade-in when
// the game comes back to the front, and the stop when the player's part of a level is done. The composition root
// binds it as the music service.
CMusicService& GetMusicPlayerForGame();

#pragma once

class CMessageBoxService;

// The message boxes as the toolkit and the game ask for them: the plain box any window shows, and the quit
// confirmation over the root window, whose buttons answer the game object.
CMessageBoxService& GetGameMessageBoxes();

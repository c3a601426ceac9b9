#pragma once

class CPalette;

// The game palette: 256 colours stored blue, green, red; empty until the palette code loads it.
CPalette& GetGamePalette();
// The game palette's inverse table: the nearest game-palette index (among 1 to 254) by a colour's 15-bit key, filled
// on first use of each key. Whoever changes the game palette's colours calls ResetGamePaletteInverse.
CPalette& GetGamePaletteInverse();
void ResetGamePaletteInverse();

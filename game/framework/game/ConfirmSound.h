#pragma once

// The short sound that tells the player a function key or a debug word took effect.
void PlayConfirmSound();

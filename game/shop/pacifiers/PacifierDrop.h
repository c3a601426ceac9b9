#pragma once

class CSprite;

// A dragged pacifier let go over nothing: its drop sound and the message that tells where cookies go; a carried
// group pacifier let go over a station it may stand at is placed there. False, doing nothing, when the sprite is no
// pacifier or the group pacifier stays where it stood.
bool DropCarriedPacifier(CSprite& sprite);

#pragma once

class CJString;

// The localised-text hook: "(TM)" becomes the trademark sign and "(*)" the bullet, so translators can type both
// in plain ASCII.
void ReplaceTextMarks(CJString& text);

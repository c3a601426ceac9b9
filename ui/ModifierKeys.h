#pragma once

// Whether either Shift (scan codes 42 and 54), either Ctrl (29 and 285, the right one extended) or either Alt (56
// and 312) is held on the process keyboard.
bool IsShiftHeld();
bool IsCtrlHeld();
bool IsAltHeld();

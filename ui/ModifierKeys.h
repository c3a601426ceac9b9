#pragma once

// Whether either Shift (scan codes 42 and 54) or either Ctrl (29 and 285, the right one extended) is held on the
// process keyboard.
bool IsShiftHeld();
bool IsCtrlHeld();

#pragma once

class CScreenWindowService;

// The screen window as the toolkit's controls and the editor reach it: the process's root window, and the tool tip of
// the root of the asking window's tree.
CScreenWindowService& GetScreenWindowForToolkit();

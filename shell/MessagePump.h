#pragma once

class CSystemEventPump;

// The game window's message pump: decodes keyboard and mouse messages into the input singletons and hands every
// message to the window procedure. The composition root binds it as the system event pump.
CSystemEventPump& GetMessagePump();

// The typed control code of a key press (0 for keys that have none).
int TranslateVirtualKey(int virtualKey);

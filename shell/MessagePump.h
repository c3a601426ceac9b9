#pragma once

class CSystemEventPump;

// The game window's message pump: decodes keyboard and mouse messages into the input singletons and hands every
// message to the window procedure. The composition root binds it as the system event pump.
CSystemEventPump& GetMessagePump();

// The typed code of a key press (an ETypedKey, core/input/TypedKey.h), or 0 for keys that type none here.
int TranslateVirtualKey(int virtualKey);

#pragma once

// Makes sure every class of the scripting system is registered. Classes register themselves at start-up, but a
// program linked from the static libraries keeps only the files it refers to; one that reads scripts by class
// name alone (a test program, a tool) calls this once. The game's library holds every file and needs no call.
void LinkScriptClasses();

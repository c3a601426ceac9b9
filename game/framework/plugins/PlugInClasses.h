#pragma once

// Makes sure every plug-in container, message action, script position and target reference class is registered,
// with the containers' translators. Classes register themselves at start-up, but a program linked from the static
// libraries keeps only the files it refers to; one that reads such objects by class name alone (a test program, a
// tool) calls this once. The game's library needs no call.
void LinkPlugInClasses();

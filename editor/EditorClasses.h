#pragma once

// Registers the editors' reflected classes with the class registry.
void RegisterEditorClasses();

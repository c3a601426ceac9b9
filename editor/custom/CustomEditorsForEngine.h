#pragma once

class CCustomEditorsService;

// What the composition root binds to the custom-editor hooks of fonts, frames and sequences.
CCustomEditorsService& GetCustomEditorsForEngine();

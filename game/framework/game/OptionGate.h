#pragma once

// Whether a data folder with content packed in archives is found: the shipped game packs "Resources/Credits.Object.txt"
// into an archive, a development tree keeps it loose. Asked once, at the first call.
bool IsShippedContent();

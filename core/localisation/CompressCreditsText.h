#pragma once

// The loose credits text of the data folder, "-Credits.txt", stored as one compressed block in "Cache/Credits.bin"
// (folders made as needed). A credits text that cannot be read is fatal: the report "Couldn't load uncompressed
// file." and exit code -1. False when the cache could not be written; an old cache is then left as it was.
[[nodiscard]] bool CompressCreditsText();

#pragma once

#include "sound/SoundReader.h"

// A file without a header: all of it is 16-bit mono samples at 22050 Hz.
class CRawSoundReader : public CSoundReader {
public:
    [[nodiscard]] bool Open(std::unique_ptr<CFile> file) override;
};

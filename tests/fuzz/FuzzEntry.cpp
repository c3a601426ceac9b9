// The libFuzzer entry of one target; the build names the target's function in TATTERLY_FUZZ_ENTRY.
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return TATTERLY_FUZZ_ENTRY(data, size);
}

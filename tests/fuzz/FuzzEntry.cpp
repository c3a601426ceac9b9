// The libFuzzer entry of one target; the build names the target's function in TATTERLY_FUZZ_ENTRY.
#include "FuzzTargets.h"

#include "host/start/AllClasses.h"

// The readers meet the classes the running game registers, as in the test programs.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RegisterAllClasses();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return TATTERLY_FUZZ_ENTRY(data, size);
}

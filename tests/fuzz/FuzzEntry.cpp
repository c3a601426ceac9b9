// The libFuzzer entry of one target; the build names the target's function in TATTERLY_FUZZ_ENTRY and its largest
// input in TATTERLY_FUZZ_LARGEST_INPUT.
#include "FuzzTargets.h"
#include "MissingContentScan.h"

#include "graphics/frames/frame/FrameSettings.h"
#include "host/start/AllClasses.h"
#include "host/start/ServiceBindings.h"
#include "object/classes/ClassInfoList.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

bool HasMaxLenFlag(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "-max_len=", 9) == 0)
            return true;
    return false;
}

} // namespace

// The readers meet the classes and services of the running game, as in the test programs.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("TATTERLY_PLATFORM", "headless", 0);
    RegisterAllClasses();
    BindServices();
    // As the game sorts them once its classes are registered: an object's class is then found by a binary search,
    // not by comparing its name with every class's.
    GetClassInfoList().Sort();
    // Frames made at the default depth are made at the game's, 32 bits unless its settings ask for less.
    SetDefaultBitDepth(32);
    PrepareMissingContentScan();
    // libFuzzer reads its flags after this returns. Without a -max_len it would keep to its default, 4 KB when every
    // seed is small, and never reach the larger inputs the target takes.
    if (!HasMaxLenFlag(*argc, *argv)) {
        static std::string maxLen = "-max_len=" + std::to_string(TATTERLY_FUZZ_LARGEST_INPUT);
        static std::vector<char*> arguments;
        arguments.assign(*argv, *argv + *argc);
        arguments.push_back(maxLen.data());
        arguments.push_back(nullptr);
        *argc = static_cast<int>(arguments.size()) - 1;
        *argv = arguments.data();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return TATTERLY_FUZZ_ENTRY(data, size);
}

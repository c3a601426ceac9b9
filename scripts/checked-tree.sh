# Sourced by scripts/run-tests.sh and scripts/soak.sh: configures the sanitizer build (AddressSanitizer and
# UndefinedBehaviorSanitizer) in the folder given, with clang, which compiles it in about a fifth less processor
# time than GCC while its tests run as fast. TATTERLY_CHECKED_COMPILER=gcc builds it with GCC instead.
#
# usage: configure_checked_tree <build folder> [cmake arguments...]
configure_checked_tree() {
    local build="$1"
    shift
    local cc=clang cxx=clang++
    if [ "${TATTERLY_CHECKED_COMPILER:-clang}" = gcc ]; then
        cc=gcc
        cxx=g++
    fi
    # CMake keeps a folder's compiler for good; when another is asked for, the folder's cache is started afresh
    # here (CMake's own restart would drop the options given on this command line).
    if [ -f "$build/CMakeCache.txt" ] &&
        ! grep -q "^CMAKE_CXX_COMPILER:[A-Z]*=.*/$cxx\$" "$build/CMakeCache.txt"; then
        rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
    fi
    CC="$cc" CXX="$cxx" cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTATTERLY_SANITIZE=ON "$@"
}

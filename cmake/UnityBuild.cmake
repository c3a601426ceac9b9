# Unity builds: each library and test program compiles its sources in batches, one translation unit per batch, so
# the shared headers are parsed once per batch instead of once per file.
#
# A file that defines a file-local name (in an anonymous namespace, or static) which another file of the same target
# also defines cannot share a translation unit with it, and a local overload of a name another file uses could
# quietly take that file's calls. The test programs' files give their local helpers names of their own (a test file
# compiled alone costs some three seconds of parsing), checked with one batch per target
# (-DCMAKE_UNITY_BUILD_BATCH_SIZE=0: the compiler names every clash) and by comparing the names of the functions the
# files define outside classes, so that no order or size of batches can bring a pair together. The engine files and
# the tests' X11 files below are compiled on their own: the list holds one file of every pair, or the macros that
# leak. A file added later that clashes fails to compile in the unity build: rename the local name if that is
# simple, or add the file here with the name and the file it meets.

set(TATTERLY_UNITY_EXCLUDED
    # kStoredVersionNeeded, as in FileAppendedToZipArchiveFileBuf.cpp
    core/archives/ZipArchive.cpp
    core/files/PathRoutines.cpp                                # IsSeparator, as in DataPath.cpp
    core/localisation/LocalizationTable.cpp                    # kCreditsSource, as in CompressCreditsText.cpp
    core/strings/StringRoutines.cpp                            # HexDigitValue, as in MemFileBuf.cpp
    core/system/SystemServices.cpp                             # TextOrEmpty, as in IniSection.cpp
    game/progression/profiles/PlayerStats.cpp                  # NewSeconds, as in LevelPlayStats.cpp
    game/progression/profiles/PlayerStatsForLevel.cpp          # NewFlag, as in PlayerStats.cpp
    game/progression/rules/Rules.cpp                           # NewFloat, as in CustomerOptions.cpp
    game/shop/level/LevelOptions.cpp                           # NewFloat, as in CustomerOptions.cpp
    graphics/blit/BlitTrans.cpp                                # Blit8To8, as in BlitNormal.cpp
    graphics/frames/colours/ColorProperty.cpp                  # ClampChannel, as in BlitTables.cpp
    graphics/frames/filters/FilterBlackBias.cpp                # IsPlainFrameOfDepth, as in RunLengthEncoder.cpp
    graphics/frames/screen/ScreenStatusSurface.cpp             # kOpaqueBlack, as in ScreenFrame.cpp
    graphics/frames/sequences/Sequence.cpp                     # an overload of ClampToInt32, as in FrameEffect.cpp
    object/properties/PropertyArrayProperty.cpp                # SkipBlanks, as in PObjectProperty.cpp
    object/streams/ObjectReferenceTracker.cpp                  # kLocationName, as in ObjectText.cpp
    sound/SoundReader.cpp                                      # g_SoundLoadMonitor, as in SoundDS.cpp
    tests/host/PrivateXDisplay.cpp                             # None, Bool, Status: Xlib's macros against the engine
    tests/platform/XWindowSize.cpp                             # Window: X11's (SDL_syswm.h) against platform::Window
    tests/host/XServerInput.cpp                                # Window: X11's (SDL_syswm.h) against platform::Window
    text/overlays/FrameOverlayFrameOverlay.cpp                 # RegisterFrameOverlay, as in FrameOverlay.cpp
    ui/controls/JSpin.cpp                                      # PlayErrorSound, as in JEdit.cpp
)

# Marks the listed files in every folder that defines a target (a source file's properties belong to a folder).
function(tatterly_apply_unity_exclusions)
    set(files "")
    foreach(entry ${TATTERLY_UNITY_EXCLUDED})
        list(APPEND files ${CMAKE_SOURCE_DIR}/${entry})
    endforeach()
    if(files)
        set_source_files_properties(${files} DIRECTORY ${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
endfunction()

# Unity builds: each library and test program compiles its sources in batches, one translation unit per batch, so
# the shared headers are parsed once per batch instead of once per file.
#
# A file that defines a file-local name (in an anonymous namespace, or static) which another file of the same target
# also defines cannot share a translation unit with it, and a local overload of a name another file uses could
# quietly take that file's calls; such a file is compiled on its own. The list holds one file of every such pair,
# found with one batch per target (-DCMAKE_UNITY_BUILD_BATCH_SIZE=0: the compiler names every clash) and by
# comparing the local function names in the objects of a build without batches, so that no order or size of
# batches can bring a pair together. A file added later that clashes fails to compile in the unity build: rename
# the local name if that is simple, or add the file here with the name and the file it meets.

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
    tests/core/archives/ZipArchiveTest.cpp                     # ReadPath, as in ArchiveTreeTest.cpp
    tests/core/files/FileTest.cpp                              # ReadPath, as in ArchiveTreeTest.cpp
    tests/core/strings/StringRoutinesTest.cpp                  # Sign, as in JStringTest.cpp
    tests/fuzz/ObjectBinaryFuzz.cpp                            # WriteBinary, as in ObjectBinaryTest.cpp
    tests/fuzz/ObjectTextFuzz.cpp                              # WriteText, as in TextSupport.cpp
    tests/fuzz/ZipDirectoryFuzz.cpp                            # ReadMember, as in ZipArchiveTest.cpp
    tests/game/framework/ExpressionEvaluateTest.cpp            # MakeBinary, as in ExpressionClassesTest.cpp
    tests/game/framework/ExpressionValueTest.cpp               # Show, as in ExpressionTextTest.cpp
    # StationTypeNamed, as in ReturnsStationPlayTest.cpp; a local Say beside the play steps' one
    tests/host/ShopHelpersPlayTest.cpp
    # g_TestClassesRegistered, as in IllegalMoveDisplayTest.cpp
    tests/game/progression/UpgradeTest.cpp
    tests/game/shop/LevelOptionsTest.cpp                       # ObjectText, as in BackgroundStyleSheetTest.cpp
    tests/game/shop/LevelPlayStatsTest.cpp                     # ObjectText, as in BackgroundStyleSheetTest.cpp
    tests/game/shop/SceneryTest.cpp                            # g_TestClassesRegistered, as in PeriodTest.cpp
    tests/game/shop/StationTypeTest.cpp                        # ObjectText, as in BackgroundStyleSheetTest.cpp
    tests/graphics/blit/BlitTransTest.cpp                      # PixelCase, as in BlitNormalTest.cpp
    tests/graphics/blit/Shape2DOutlineRendererTest.cpp         # kBackground, as in Shape2DFillRendererTest.cpp
    tests/graphics/blit/Shape2DTexturedShapeRendererTest.cpp   # kBackground, as in Shape2DFillRendererTest.cpp
    tests/graphics/blit/Span16Test.cpp                         # Pixels, as in AntiAliasedLineTest.cpp
    tests/graphics/frames/cache/MipMapFramePropertyTest.cpp    # an overload of PixelAt, as in ImageFixtures.h
    tests/graphics/frames/effects/FrameEffectTest.cpp          # StorePixel, as in TransformedFrameCacheTest.cpp
    tests/graphics/frames/effects/FrameEffectTexturizeTest.cpp # StorePixel, as in TransformedFrameCacheTest.cpp
    tests/graphics/frames/filters/FilterChangeBitDepthTest.cpp # GamePaletteScope, as in ColorTest.cpp
    tests/graphics/frames/filters/FrameFilterTest.cpp          # PixelBytes, as in HueRemapTest.cpp
    tests/graphics/frames/frame/RectTest.cpp                   # operator==(CRect, CRect), as in SpyFrame.h
    tests/graphics/frames/frame/TransformedBlitTest.cpp        # StorePixel, as in TransformedFrameCacheTest.cpp
    tests/graphics/frames/screen/ScreenStatusSurfaceTest.cpp   # kBackground, as in ScreenFrameTest.cpp
    tests/object/commands/CommandTest.cpp                      # g_Runs, as in CheatWordRegistryTest.cpp
    tests/object/dynamic/DynamicPropertyTest.cpp               # g_TestClassesRegistered, as in TestObjects.cpp
    tests/object/libraries/ObjectFileLibraryTest.cpp           # g_TestClassesRegistered, as in TestObjects.cpp
    tests/object/properties/EmbeddedAndClassInfoPropertyTest.cpp # g_TestClassesRegistered, as in TestObjects.cpp
    tests/object/properties/ListPropertyTest.cpp               # g_TestClassesRegistered, as in TestObjects.cpp
    tests/object/properties/PObjectPropertyTest.cpp            # g_TestClassesRegistered, as in TestObjects.cpp
    tests/object/properties/PropertyTest.cpp                   # Property, as in PObjectPropertyTest.cpp
    tests/host/PrivateXDisplay.cpp                             # None, Bool, Status: Xlib's macros against the engine
    tests/platform/XWindowSize.cpp                             # Window: X11's (SDL_syswm.h) against platform::Window
    tests/host/XServerInput.cpp                                # Window: X11's (SDL_syswm.h) against platform::Window
    tests/text/overlays/PictureOverlaysTest.cpp                # OneOverlay, as in GaugeOverlaysTest.cpp
    tests/text/overlays/SplashLayoutTest.cpp                   # kLayout, as in FrameOverlayOptionsTest.cpp
    tests/text/overlays/TextSubstitutionListTest.cpp           # Wide, as in FontTest.cpp
    tests/ui/controls/JButtonTest.cpp                          # kKeepSizes, as in JWindowDrawingTest.cpp
    tests/ui/themes/FrameWindowSkinTest.cpp                    # LetterUnder, as in JToolPaletteTest.cpp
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

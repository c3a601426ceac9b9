#pragma once

#include <cstddef>
#include <cstdint>

// Readers of outside bytes, driven with any input: built as libFuzzer targets (TATTERLY_FUZZ=ON), and replayed over
// their seed corpus by the tests of their folder. Each answers 0; a fault shows as a sanitizer report or a crash.
// Each target takes inputs up to its k<Name>LargestInput bytes and passes larger ones by: beyond it an input only
// nests deeper or repeats itself, and the search slows down. Its libFuzzer program runs with that -max_len. Every
// target takes a megabyte: hostile files of that size hang or exhaust readers that small ones never trouble.

// The zip directory reader, then a mounted archive over the same bytes: every member opened and read, and listed.
constexpr size_t kZipDirectoryLargestInput = size_t{1} << 20;
int FuzzZipDirectory(const uint8_t* data, size_t size);
// The compressed-block reader, then the expanded bytes read as text lines.
constexpr size_t kCompressedBlockLargestInput = size_t{1} << 20;
int FuzzCompressedBlock(const uint8_t* data, size_t size);
// A member added to an archive on the disk (the "archive;member" name): the archive's end record and directory
// are read back from the file, and an archive that mounts before the member was added mounts after it, with the
// member last and whole.
constexpr size_t kAppendedArchiveLargestInput = size_t{1} << 20;
int FuzzAppendedArchive(const uint8_t* data, size_t size);
// The translation file "Local.txt" read by the localisation table, with errors taken quietly; the texts the game
// registered are put back after each run.
constexpr size_t kLocalizationTableLargestInput = size_t{1} << 20;
int FuzzLocalizationTable(const uint8_t* data, size_t size);
// A settings file read for the keys the engine asks for and for keys the file names itself; then one key written,
// which must read back while every other key keeps its value.
constexpr size_t kSettingsFileLargestInput = size_t{1} << 20;
int FuzzSettingsFile(const uint8_t* data, size_t size);
// The compressed-WAVE decoders: the first bytes make a format record (IMA or Microsoft ADPCM, A-law, mu-law), the
// rest is decoded block by block, the last block short; no block may give more than a block's PCM bytes.
constexpr size_t kAdpcmDecodersLargestInput = size_t{1} << 20;
int FuzzAdpcmDecoders(const uint8_t* data, size_t size);
// The text object form's quiet reader over reflected records of every property kind; whatever it reads must be
// written in a form that reads back as itself, and is written in the tagged form too, which has no reader.
constexpr size_t kObjectTextLargestInput = size_t{1} << 20;
int FuzzObjectText(const uint8_t* data, size_t size);
// The binary object form's reader (the first byte chooses a tracked stream) over a record that owns objects of
// its own class; whatever it reads must write a binary form that reads back equal.
constexpr size_t kObjectBinaryLargestInput = size_t{1} << 20;
int FuzzObjectBinary(const uint8_t* data, size_t size);
// The delta object form's reader (a message buffer) over a record of every property kind the form sends, read over
// a fresh record or over one holding values already; whatever it reads must send as a delta that reads back equal.
constexpr size_t kObjectDeltaLargestInput = size_t{1} << 20;
int FuzzObjectDelta(const uint8_t* data, size_t size);
// The TGA reader into frames of each depth, a second read refilling the frame it made; a decoded image must have the
// file's size.
constexpr size_t kTgaReaderLargestInput = size_t{1} << 20;
int FuzzTgaReader(const uint8_t* data, size_t size);
// The PNG reader and its depth query, which must agree on every image read.
constexpr size_t kPngLoaderLargestInput = size_t{1} << 20;
int FuzzPngLoader(const uint8_t* data, size_t size);
// The JPEG reader; a decoded image must have the size its header gives.
constexpr size_t kJpegLoaderLargestInput = size_t{1} << 20;
int FuzzJpegLoader(const uint8_t* data, size_t size);
// The frame cache's data reader, whose pictures must write and read back as themselves; then the same bytes as a
// raw frame record, drawn when it reads.
constexpr size_t kFrameCacheLargestInput = size_t{1} << 20;
int FuzzFrameCache(const uint8_t* data, size_t size);
// A headerless sound file, read as the WAVE reader's are.
constexpr size_t kRawSoundLargestInput = size_t{1} << 20;
int FuzzRawSound(const uint8_t* data, size_t size);
// The Theora video reader: every packet decoded and every picture converted into a destination larger than the
// picture, which nothing may write past.
constexpr size_t kTheoraVideoLargestInput = size_t{1} << 20;
int FuzzTheoraVideo(const uint8_t* data, size_t size);
// The WAVE (PCM or compressed) and Ogg Vorbis readers, read as a stream reads them (into two regions at a time, to
// the end and again from the start), then as a whole sound's buffer and from a place sought in the middle.
constexpr size_t kSoundStreamReaderLargestInput = size_t{1} << 20;
int FuzzSoundStreamReader(const uint8_t* data, size_t size);
// The players' profiles file "Stats.dat" (one compressed block, or plain text) read by the statistics themselves: a
// file that does not read is moved aside whole, and statistics that read write a text that reads back as itself.
constexpr size_t kStatsFileLargestInput = size_t{1} << 20;
int FuzzStatsFile(const uint8_t* data, size_t size);
// A layout (a frame-overlay options file) read as the text form, then drawn into a small frame, in the game and in
// the editor, and searched by name; what reads writes a text that reads back as itself.
constexpr size_t kLayoutFileLargestInput = size_t{1} << 20;
int FuzzLayoutFile(const uint8_t* data, size_t size);
// A TrueType face opened through the engine's file layer and FreeType, then glyphs rendered at two sizes; a glyph's
// frame is never shorter than its bitmap. Faces FreeType refuses, or without a Unicode character map, are passed
// by: the game ships its faces, and either is its fatal report.
constexpr size_t kTrueTypeFontLargestInput = size_t{1} << 20;
int FuzzTrueTypeFont(const uint8_t* data, size_t size);
// A bitmap font's strip cut into glyphs: the first bytes choose the code range, fixed width or marked columns and
// the strip's width; every further byte is a pixel, its alpha and its grey. Every code of the range gets a glyph.
constexpr size_t kBitmapFontLargestInput = size_t{1} << 20;
int FuzzBitmapFont(const uint8_t* data, size_t size);
// A sequence cache file (the sequence's and its frame list's text as a compressed block, then the strip as frame
// cache data) read by a sequence; whatever reads draws, writes a cache and reads back as the same frames.
constexpr size_t kSequenceCacheLargestInput = size_t{1} << 20;
int FuzzSequenceCache(const uint8_t* data, size_t size);

#pragma once

#include <cstddef>
#include <cstdint>

// Readers of outside bytes, driven with any input: built as libFuzzer targets (TATTERLY_FUZZ=ON), and replayed over
// their seed corpus by the tests of their folder. Each answers 0; a fault shows as a sanitizer report or a crash.

// The zip directory reader, then a mounted archive over the same bytes: every member opened and read, and listed.
int FuzzZipDirectory(const uint8_t* data, size_t size);
// The compressed-block reader, then the expanded bytes read as text lines.
int FuzzCompressedBlock(const uint8_t* data, size_t size);
// The text object form's quiet reader over reflected records of every property kind; whatever it reads must be
// written in a form that reads back as itself.
int FuzzObjectText(const uint8_t* data, size_t size);
// The binary object form's reader (the first byte chooses a tracked stream) over a record that owns objects of
// its own class; whatever it reads must write a binary form that reads back equal.
int FuzzObjectBinary(const uint8_t* data, size_t size);
// The TGA reader into frames of each depth, a second read refilling the frame it made; a decoded image must have the
// file's size.
int FuzzTgaReader(const uint8_t* data, size_t size);
// The PNG reader and its depth query, which must agree on every image read.
int FuzzPngLoader(const uint8_t* data, size_t size);
// The JPEG reader; a decoded image must have the size its header gives.
int FuzzJpegLoader(const uint8_t* data, size_t size);
// The frame cache's data reader, whose pictures must write and read back as themselves; then the same bytes as a
// raw frame record, drawn when it reads.
int FuzzFrameCache(const uint8_t* data, size_t size);
// The Theora video reader: every packet decoded and every picture converted into a destination larger than the
// picture, which nothing may write past.
int FuzzTheoraVideo(const uint8_t* data, size_t size);
// The WAVE and Ogg Vorbis readers of the streamed sound, read as a stream reads them: into two regions at a time,
// to the end and again from the start.
int FuzzSoundStreamReader(const uint8_t* data, size_t size);

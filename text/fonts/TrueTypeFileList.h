#pragma once

class CFileNameArray;

// The TrueType files a font's "Font Family" chooses from, by index.
CFileNameArray& GetTrueTypeFileList();
// Lists every "ttf" file under "Resources/" into the list, once per process. The engine calls it before it opens the
// font list, so that the fonts' family names resolve when they are read.
void EnumerateTrueTypeFiles();

#pragma once

class CFrameInterface;
class CJString;

// Makes every pixel of a plain 32-bit frame opaque, so a picture saved from the screen does not show through where
// the drawing left alpha below 255. Other frames are left alone.
void ForceOpaqueAlpha(CFrameInterface& frame);

// Saves the frame under the first free name of the printf pattern (two-digit numbers from 00) in the working
// folder: JPEG at quality 90 when the name holds ".JPG" in any case, else a 32-bit TGA. The frame is made opaque
// first. Answers whether the file was written; `savedName` gets the name chosen.
[[nodiscard]] bool SaveScreenshot(CFrameInterface& frame, const char* pattern, CJString* savedName);

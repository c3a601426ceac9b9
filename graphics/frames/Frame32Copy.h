#pragma once

class CFrame;
class CFrameInterface;

// The copy becomes a zeroed 32-bit frame of the source's size, pitch = width, corner at its hot spot, onto which the
// source is drawn with "Normal": the source's pixels from the copy's own (0, 0), whatever the source's depth.
// False when the copy has no pixels afterwards (an empty source) or no kernel draws that depth.
bool MakeFrame32Copy(const CFrameInterface& source, CFrame& copy);

#!/usr/bin/env python3
"""Synthesises the sound the sample scripts play, as a 16-bit mono WAVE file at 22,050 Hz:

  data/Resources/Script Chime.wav   a shop-door chime: two bell tones, a fifth apart, ringing out over 0.4 s

Run from the source root: python3 tools/make_script_sounds.py
"""
import math
import os
import struct
import wave

RATE = 22050
LENGTH = 0.4


def chime(t):
    """Two partials of a small bell, struck together, with a quick strike and an exponential ring-out."""
    attack = min(1.0, t / 0.005)
    ring = math.exp(-t * 9.0)
    tone = 0.6 * math.sin(2 * math.pi * 1318.5 * t) + 0.4 * math.sin(2 * math.pi * 1975.5 * t)
    return 0.5 * attack * ring * tone


def main():
    path = os.path.join('data', 'Resources', 'Script Chime.wav')
    frames = b''.join(struct.pack('<h', int(round(32767 * chime(i / RATE)))) for i in range(int(RATE * LENGTH)))
    with wave.open(path, 'wb') as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


if __name__ == '__main__':
    main()

#!/usr/bin/env python3
"""Writes the music list's entry 0, which stands for no song, as a tenth of a second of silence (16-bit mono WAVE at
22,050 Hz):

  data/Music/!None.wav

Its name sorts before every song, so it takes the list's first place and a song property that chooses it chooses no
song; the music player never streams it, and any other player of the list hears nothing.

Run from the source root: python3 tools/make_no_song.py
"""
import os
import wave

RATE = 22050
LENGTH = 0.1


def main():
    with wave.open(os.path.join('data', 'Music', '!None.wav'), 'wb') as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b'\0\0' * int(RATE * LENGTH))


if __name__ == '__main__':
    main()

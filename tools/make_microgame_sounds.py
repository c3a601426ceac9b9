#!/usr/bin/env python3
"""Synthesises the sounds of the station games and of the shop closing, as 16-bit mono WAVE files at 22,050 Hz in
data/Resources/ (the audio list names each by its file name):

  Game OK.wav          the OK button of every station game: two bright notes rising a fourth
  Tape Pick Up.wav     the tape measure lifted: a soft click and a short rising whirr
  Tape Measure.wav     one edge of the path measured: a light wooden tick
  Tape Retract.wav     the tape pulled back into its case: a falling whirr that snaps shut
  Scissors Snip.wav    one stretch of the seam cut: two quick metallic snips
  Sewing Stitch.wav    the sewing machine running along the cut: a fast patter of needle strokes
  Piece Pick Up.wav    a face piece taken from the shelf: a small soft pluck
  Piece Place.wav      a face piece set on the customer: a round, low pop
  Hair Select.wav      another hairpiece shown: a brushing swish
  Rack Slide.wav       a costume rack opening: hangers sliding along a rail
  Costume Select.wav   a costume chosen: a rustle of cloth with a light bell
  Shop Closed.wav      the last customer of the day has come: a shop bell rung twice

Every sound is made from sine partials, filtered noise and envelopes, so the files are reproduced exactly.

Run from the source root: python3 tools/make_microgame_sounds.py
"""
import math
import os
import random
import struct
import wave

RATE = 22050


def envelope(t, attack, decay):
    """A quick linear attack and an exponential decay (decay in 1/s)."""
    return min(1.0, t / attack) * math.exp(-t * decay) if attack > 0 else math.exp(-t * decay)


class Noise:
    """White noise through a one-pole low-pass; seeded so every run writes the same file."""

    def __init__(self, seed, smoothing):
        self.random = random.Random(seed)
        self.smoothing = smoothing
        self.last = 0.0

    def next(self):
        self.last += (self.random.uniform(-1.0, 1.0) - self.last) * self.smoothing
        return self.last


def tone(t, frequency, partials=((1.0, 1.0),)):
    return sum(gain * math.sin(2 * math.pi * frequency * ratio * t) for ratio, gain in partials)


BELL = ((1.0, 0.6), (2.76, 0.25), (5.4, 0.1))


def game_ok(t):
    first = tone(t, 784.0, BELL) * envelope(t, 0.004, 10.0)
    second = tone(t - 0.11, 1046.5, BELL) * envelope(t - 0.11, 0.004, 7.0) if t >= 0.11 else 0.0
    return 0.5 * (first + second)


def tape_pick_up(noise):
    def sample(t):
        click = noise.next() * envelope(t, 0.001, 160.0)
        whirr = math.sin(2 * math.pi * (300.0 * t + 900.0 * t * t)) * 0.3 * envelope(t, 0.02, 14.0)
        return 0.7 * click + whirr
    return sample


def tape_measure(t):
    return 0.6 * tone(t, 1400.0, ((1.0, 0.7), (2.3, 0.3))) * envelope(t, 0.001, 55.0)


def tape_retract(noise):
    def sample(t):
        sweep = math.sin(2 * math.pi * (900.0 * t - 900.0 * t * t)) * 0.35 * min(1.0, t / 0.02)
        rattle = noise.next() * 0.25 * (0.5 + 0.5 * math.sin(2 * math.pi * 60.0 * t))
        body = (sweep + rattle) * (1.0 if t < 0.3 else math.exp(-(t - 0.3) * 30.0))
        snap = tone(t - 0.32, 2200.0) * envelope(t - 0.32, 0.001, 90.0) if t >= 0.32 else 0.0
        return body + 0.5 * snap
    return sample


def scissors_snip(noise):
    def sample(t):
        total = 0.0
        for start in (0.0, 0.09):
            if t >= start:
                local = t - start
                total += (noise.next() * 0.6 + tone(local, 3100.0) * 0.3) * envelope(local, 0.001, 70.0)
        return total
    return sample


def sewing_stitch(noise):
    def sample(t):
        stroke = (t * 18.0) % 1.0
        needle = tone(stroke / 18.0, 180.0) * math.exp(-stroke * 9.0)
        return 0.45 * needle + 0.12 * noise.next() * math.exp(-stroke * 6.0)
    return sample


def piece_pick_up(t):
    return 0.5 * tone(t, 660.0, ((1.0, 0.8), (2.0, 0.2))) * envelope(t, 0.002, 30.0)


def piece_place(t):
    pitch = 220.0 + 180.0 * math.exp(-t * 40.0)
    return 0.7 * math.sin(2 * math.pi * pitch * t) * envelope(t, 0.002, 22.0)


def hair_select(noise):
    def sample(t):
        swell = math.sin(math.pi * min(1.0, t / 0.25))
        return 0.6 * noise.next() * swell
    return sample


def rack_slide(noise):
    def sample(t):
        rattle = noise.next() * 0.4 * (1.0 if t < 0.25 else math.exp(-(t - 0.25) * 20.0))
        hangers = sum(tone(t - s, 2600.0 + 300.0 * i) * envelope(t - s, 0.001, 45.0)
                      for i, s in enumerate((0.02, 0.09, 0.15, 0.22)) if t >= s)
        return rattle + 0.2 * hangers
    return sample


def costume_select(noise):
    def sample(t):
        rustle = noise.next() * 0.4 * envelope(t, 0.03, 9.0)
        bell = tone(t - 0.05, 1318.5, BELL) * envelope(t - 0.05, 0.003, 8.0) if t >= 0.05 else 0.0
        return rustle + 0.35 * bell
    return sample


def shop_closed(t):
    total = 0.0
    for start in (0.0, 0.35):
        if t >= start:
            local = t - start
            total += tone(local, 1174.7, BELL) * envelope(local, 0.003, 5.0)
    return 0.45 * total


SOUNDS = [
    ("Game OK", 0.55, lambda: game_ok),
    ("Tape Pick Up", 0.3, lambda: tape_pick_up(Noise(11, 0.5))),
    ("Tape Measure", 0.15, lambda: tape_measure),
    ("Tape Retract", 0.45, lambda: tape_retract(Noise(12, 0.3))),
    ("Scissors Snip", 0.25, lambda: scissors_snip(Noise(13, 0.9))),
    ("Sewing Stitch", 0.6, lambda: sewing_stitch(Noise(14, 0.4))),
    ("Piece Pick Up", 0.15, lambda: piece_pick_up),
    ("Piece Place", 0.25, lambda: piece_place),
    ("Hair Select", 0.3, lambda: hair_select(Noise(15, 0.25))),
    ("Rack Slide", 0.4, lambda: rack_slide(Noise(16, 0.6))),
    ("Costume Select", 0.4, lambda: costume_select(Noise(17, 0.2))),
    ("Shop Closed", 1.0, lambda: shop_closed),
]


def write(name, length, sample):
    samples = [sample(i / RATE) for i in range(int(RATE * length))]
    peak = max(1e-9, max(abs(s) for s in samples))
    # Every sound peaks at 70 percent of full scale, so none of them is much louder than the others.
    scale = 0.7 * 32767 / peak
    # A short fade at the end, so that no sound ends on a click.
    fade = int(RATE * 0.01)
    for i in range(1, fade + 1):
        samples[-i] *= (i - 1) / fade
    frames = b''.join(struct.pack('<h', int(round(s * scale))) for s in samples)
    with wave.open(os.path.join('data', 'Resources', name + '.wav'), 'wb') as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    for name, length, make in SOUNDS:
        write(name, length, make())


if __name__ == '__main__':
    main()

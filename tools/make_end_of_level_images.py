"""Draws the end-of-level screen's two effects in the look of the menus (make_layout_images.py), all original:

  data/Resources/-Counting Sparkle/      gold sparks bursting out of the takings while the money counts up,
                                         8 frames of 200 x 60 at 16 frames a second
  data/Resources/-Found Items Sparkle/   a ring of cream stitches opening round the costumes found in the level,
                                         8 frames of 120 x 120 at 16 frames a second

Run from the source root: python3 tools/make_end_of_level_images.py
"""
import math

from make_layout_images import CREAM, GOLD, mix
from make_sample_sequences import coverage
from make_shop_level_images import write_sequence

FRAMES = 8
PROPERTIES = ["Center Hot Spot=1", "Frames Per Second=16"]


def fading(frame):
    """How far an effect has faded at the frame: short of gone on the last one, since a picture with no pixel showing
    is cropped to nothing when the sequence loads and reads as a picture that could not be read."""
    return (frame + 1) / (FRAMES + 1)


def spark(px, py, cx, cy, size):
    """A four-pointed spark: the distance to its edge (negative inside)."""
    dx, dy = abs(px - cx), abs(py - cy)
    return min(dx * 3 + dy, dx + dy * 3) - size


def counting_frame(frame):
    t = (frame + 1) / FRAMES
    sparks = []
    for i in range(10):
        angle = i * math.tau / 10 + 0.3
        reach = 20 + 70 * t * (0.7 + 0.3 * ((i * 7) % 3) / 2)
        sparks.append((100 + reach * math.cos(angle), 30 + reach * 0.35 * math.sin(angle)))
    size = 9 * (1 - t) + 2
    fade = 1 - fading(frame) ** 2

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        alpha = max(coverage(spark(px, py, sx, sy, size)) for sx, sy in sparks)
        colour = mix(GOLD, (255, 244, 200), alpha)
        return colour + (round(255 * alpha * fade),)

    return pixel


def found_items_frame(frame):
    t = (frame + 1) / FRAMES
    radius = 12 + 44 * t
    fade = 1 - fading(frame) ** 3

    def pixel(x, y):
        px, py = x + 0.5 - 60, y + 0.5 - 60
        r = math.hypot(px, py)
        # Stitches: dashes round the ring, turning as it opens.
        angle = math.atan2(py, px) + t
        dash = 1.0 if (angle * 12 / math.tau) % 1 < 0.6 else 0.0
        alpha = coverage(abs(r - radius) - 2.5) * dash
        return mix(CREAM, GOLD, t) + (round(255 * alpha * fade),)

    return pixel


def main():
    write_sequence("Counting Sparkle", 200, 60, [counting_frame(f) for f in range(FRAMES)], PROPERTIES)
    write_sequence("Found Items Sparkle", 120, 120, [found_items_frame(f) for f in range(FRAMES)], PROPERTIES)


if __name__ == "__main__":
    main()

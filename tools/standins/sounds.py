"""Sounds of the stand-in set, as 16-bit mono WAV: a short tone for an effect, a
quiet two-second chord for a music track (the mixer loops it). The pitch comes
from the name, so every sound differs and every run writes the same bytes."""
import hashlib
import math
import os
import struct
import wave

RATE = 22050


def write(path, entry):
    seed = int(hashlib.md5(entry["path"].encode("utf-8")).hexdigest()[:4], 16)
    if entry.get("kind") == "music":
        samples = chord(220 + seed % 110, 2.0, 0.08)
    else:
        samples = tone(440 + seed % 660, entry.get("seconds", 0.15), 0.4)
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(v * 32767)) for v in samples))


def tone(freq, seconds, volume):
    n = int(RATE * seconds)
    return [volume * math.sin(2 * math.pi * freq * i / RATE) * (1 - i / n) for i in range(n)]


def chord(root, seconds, volume):
    n = int(RATE * seconds)
    ratios = (1, 1.25, 1.5)
    # Whole periods of each partial over the track, so the loop joins without a click.
    freqs = [round(root * r * seconds) / seconds for r in ratios]
    return [volume / len(freqs) * sum(math.sin(2 * math.pi * f * i / RATE) for f in freqs) for i in range(n)]

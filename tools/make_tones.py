#!/usr/bin/python3
"""Synthesises the thirteen tone sounds sfx/btn/btn0.caf .. btn12.caf.

The tones climb the C major pentatonic scale from C4 to E6, so any of them sound
well together; btn0 is the lowest (tone type 1, the slowest ring) and btn12 the
highest. Each is a soft mallet on a tuned bar: a strong fundamental with a quiet
octave and a tuned fourth partial that fade faster than it, and a short strike
partial high up. The strike opens over 4 ms from silence and the tail is faded to
silence, so neither end clicks. Lower bars ring longer (2.4 s down to 1.6 s).

Every file peaks at PEAK, so that all thirteen started together at the game's
volume of 0.35 stay below full scale (13 x 0.35 x 0.2 = 0.91).

Files are mono, 44.1 kHz, 16-bit PCM in a Core Audio Format container.

Usage: make_tones.py DATA_DIR
"""
import os
import sys

import numpy as np
import soundfile

RATE = 44100
PEAK = 0.2
MIDI_NOTES = [60, 62, 64, 67, 69, 72, 74, 76, 79, 81, 84, 86, 88]  # C D E G A, C4 to E6
ATTACK_S = 0.004
FADE_S = 0.3


def frequency(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def mallet(freq, duration, ring):
    """One struck note; `ring` is the fundamental's decay time constant in seconds."""
    t = np.arange(int(duration * RATE)) / RATE
    # (frequency ratio, level, decay time relative to the fundamental's)
    partials = [(1.0, 1.0, 1.0), (2.0, 0.12, 0.5), (4.0, 0.22, 0.3), (10.0, 0.05, 0.06)]
    wave = np.zeros_like(t)
    for ratio, level, decay in partials:
        f = freq * ratio
        if f < 0.4 * RATE:
            wave += level * np.sin(2 * np.pi * f * t) * np.exp(-t / (ring * decay))
    attack = np.clip(t / ATTACK_S, 0.0, 1.0)
    wave *= 0.5 - 0.5 * np.cos(np.pi * attack)
    fade_from = duration - FADE_S
    fade = np.clip((t - fade_from) / FADE_S, 0.0, 1.0)
    wave *= 0.5 + 0.5 * np.cos(np.pi * fade)
    return wave * (PEAK / np.max(np.abs(wave)))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = os.path.join(sys.argv[1], "sfx", "btn")
    os.makedirs(out, exist_ok=True)
    last = len(MIDI_NOTES) - 1
    for i, note in enumerate(MIDI_NOTES):
        share = i / last
        duration = 2.4 - 0.8 * share
        ring = 0.75 - 0.3 * share
        samples = mallet(frequency(note), duration, ring)
        soundfile.write(os.path.join(out, f"btn{i}.caf"), samples, RATE,
                        format="CAF", subtype="PCM_16")


if __name__ == "__main__":
    main()

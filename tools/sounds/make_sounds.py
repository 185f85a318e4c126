#!/usr/bin/env python3
"""Writes the game's short sounds and its two music loops into assets/Resources/Sounds, by synthesis.

Nothing is downloaded: every sound is a few sine partials with a soft envelope. The output is
deterministic, so running the script again gives the same files. Usage: tools/sounds/make_sounds.py
"""
import math
import os
import struct
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "Resources", "Sounds")

EFFECT_RATE = 22050
MUSIC_RATE = 11025


def note(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def envelope(t, length, attack=0.005, release=0.08):
    if t < attack:
        return t / attack
    left = length - t
    if left < release:
        return max(left, 0.0) / release
    return 1.0


def tone(freqs, length, rate, volume=0.5, decay=6.0, attack=0.005, release=0.05):
    out = []
    for i in range(int(length * rate)):
        t = i / rate
        v = sum(math.sin(2 * math.pi * f * t) / (k + 1) for k, f in enumerate(freqs))
        out.append(v * volume * math.exp(-decay * t) * envelope(t, length, attack, release))
    return out


def concat(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def mix_into(track, start, samples):
    for i, s in enumerate(samples):
        if start + i < len(track):
            track[start + i] += s


def write16(name, samples, rate):
    with wave.open(os.path.join(OUT, name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32000)) for s in samples))


def write8(name, samples, rate):
    with wave.open(os.path.join(OUT, name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(rate)
        w.writeframes(bytes(int(128 + max(-1.0, min(1.0, s)) * 120) for s in samples))


def music(chords, melody, beat, rate, volume):
    """A loop: soft pad chords, one per bar of four beats, and a plucked melody of (midi, beats)."""
    bar = 4 * beat
    length = bar * len(chords)
    track = [0.0] * int(length * rate)
    for k, chord in enumerate(chords):
        pad = tone([note(m) for m in chord], bar, rate, volume * 0.35, decay=0.6, attack=0.3, release=0.4)
        mix_into(track, int(k * bar * rate), pad)
    t = 0.0
    for midi, beats in melody:
        if midi is not None:
            pluck = tone([note(midi), note(midi) * 2], beats * beat, rate, volume * 0.5, decay=3.0, release=0.1)
            mix_into(track, int(t * rate), pluck)
        t += beats * beat
    # The loop's ends meet without a click.
    fade = int(0.05 * rate)
    for i in range(fade):
        track[i] *= i / fade
        track[-1 - i] *= i / fade
    return track


def main():
    os.makedirs(OUT, exist_ok=True)
    write16("tap.wav", tone([note(84)], 0.06, EFFECT_RATE, 0.35, decay=40.0, release=0.02), EFFECT_RATE)
    write16("letter.wav", tone([note(79), note(91)], 0.12, EFFECT_RATE, 0.35, decay=25.0), EFFECT_RATE)
    write16("wrong.wav", tone([note(55), note(56)], 0.16, EFFECT_RATE, 0.3, decay=18.0), EFFECT_RATE)
    write16("word.wav", concat(tone([note(72)], 0.09, EFFECT_RATE, 0.4, decay=10.0),
                               tone([note(76)], 0.09, EFFECT_RATE, 0.4, decay=10.0),
                               tone([note(79), note(84)], 0.22, EFFECT_RATE, 0.4, decay=8.0)), EFFECT_RATE)
    write16("solved.wav", concat(*[tone([note(m), note(m + 12)], d, EFFECT_RATE, 0.4, decay=5.0)
                                   for m, d in ((72, 0.12), (76, 0.12), (79, 0.12), (84, 0.5))]), EFFECT_RATE)
    # Menu: calm, in C major, 75 beats a minute. Game: lighter, in F major, 90 beats a minute.
    write8("music_menu.wav", music([(48, 55, 64), (45, 52, 60), (41, 48, 57), (43, 50, 59)],
                                   [(72, 1), (76, 1), (79, 2), (69, 1), (72, 1), (76, 2),
                                    (65, 1), (69, 1), (72, 2), (67, 1), (71, 1), (74, 2)],
                                   0.8, MUSIC_RATE, 0.6), MUSIC_RATE)
    write8("music_game.wav", music([(41, 48, 57), (46, 53, 62), (43, 50, 58), (48, 55, 64)],
                                   [(77, 0.5), (81, 0.5), (84, 1), (None, 1), (81, 1),
                                    (82, 0.5), (86, 0.5), (89, 1), (None, 1), (86, 1),
                                    (79, 0.5), (82, 0.5), (86, 1), (None, 1), (82, 1),
                                    (84, 0.5), (88, 0.5), (91, 1), (None, 1), (88, 1)],
                                   0.6666, MUSIC_RATE, 0.5), MUSIC_RATE)


if __name__ == "__main__":
    main()

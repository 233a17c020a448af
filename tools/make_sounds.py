#!/usr/bin/env python3
"""Synthesises each game's sounds into its Assets/Sounds, below the repository or below the folder given.

Everything is modal: a struck thing is a few decaying sines. Seeds are fixed, so every run writes the same files.
A sound is a list of samples; times are seconds and frequencies hertz.
"""
import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 44100

# The modes of a struck body: (frequency, loudness, decay time), each relative to the lowest mode.
WOOD = [(1, 1, 1), (1.58, 0.35, 0.6), (2.57, 0.42, 0.45), (4.12, 0.18, 0.28), (6.31, 0.06, 0.16)]
CERAMIC = [(1, 1, 1), (1.47, 0.55, 0.8), (2.32, 0.35, 0.55), (3.41, 0.14, 0.35)]
CHIME = [(1, 1, 1), (1.003, 0.25, 1.2), (2, 0.22, 0.55), (4, 0.16, 0.2), (6.02, 0.04, 0.09)]
SOFT_MALLET = [(1, 1, 1), (2, 0.32, 0.7), (3, 0.1, 0.4), (4, 0.05, 0.2)]


def times(duration):
    return (index / RATE for index in range(round(duration * RATE)))


def pitch(semitones_above_middle_c):
    return 261.626 * 2 ** (semitones_above_middle_c / 12)


def layered(*layers):
    """Mixes (start time, gain, sound) layers."""
    mix = []
    for start, gain, sound in layers:
        offset = round(start * RATE)
        mix.extend([0.0] * (offset + len(sound) - len(mix)))
        for index, sample in enumerate(sound, offset):
            mix[index] += gain * sample
    return mix


def envelope(time, attack, decay):
    """Rises smoothly, so that nothing clicks, then falls by a factor of e every `decay` seconds."""
    rise = math.sin(0.5 * math.pi * min(time / attack, 1)) ** 2
    return rise * math.exp(-time / decay)


def strike(modes, frequency, decay, attack=0.0006):
    def partial(hertz, life):
        return [math.sin(math.tau * hertz * time) * envelope(time, attack, life) for time in times(8 * life)]

    return layered(*((0, gain, partial(frequency * ratio, decay * life)) for ratio, gain, life in modes))


def thump(start, end, decay):
    """The weight of a blow: a falling tone, overdriven a little so that a phone's speaker can suggest it."""
    sound, phase = [], 0
    for time in times(8 * decay):
        phase += math.tau * (end + (start - end) * math.exp(-time / (0.6 * decay))) / RATE
        sound.append(math.tanh(1.8 * math.sin(phase) * envelope(time, 0.0015, decay)))
    return sound


def filtered(sound, frequency, damping):
    """A state-variable filter; gives the low, band and high parts."""
    g = math.tan(math.pi * frequency / RATE)
    first = second = 0
    parts = []
    for sample in sound:
        high = (sample - (damping + g) * first - second) / (1 + g * (g + damping))
        band = g * high + first
        low = g * band + second
        first, second = g * high + band, g * band + low
        parts.append((low, band, high))
    return tuple(zip(*parts))


def low_pass(sound, frequency):
    return filtered(sound, frequency, math.sqrt(2))[0]


def high_pass(sound, frequency):
    return filtered(sound, frequency, math.sqrt(2))[2]


def burst(rng, frequency, decay, attack=0.0004):
    """A puff of noise around one frequency."""
    noise = [rng.uniform(-1, 1) * envelope(time, attack, decay) for time in times(8 * decay)]
    return filtered(noise, frequency, 0.9)[1]


def in_room(sound, wetness, decay):
    """Adds the soft tail of a small room: echoes with unrelated delays, each duller than the last."""
    dry = list(sound) + [0.0] * round(5 * decay * RATE)
    layers = [(0, 1, dry)]
    for delay in (0.0197, 0.0253, 0.0311, 0.0379, 0.0431, 0.0533):
        lag, feedback = round(delay * RATE), math.exp(-delay / decay)
        echo, dull = [0.0] * len(dry), 0
        for index in range(lag, len(dry)):
            dull += 0.4 * (dry[index - lag] + feedback * echo[index - lag] - dull)
            echo[index] = dull
        layers.append((0, wetness / 6, echo))
    return layered(*layers)


def hit(seed, frequency, modes, decay):
    """Two blocks meeting: the tick of the contact, the ring of each, and a little weight."""
    rng = random.Random(seed)
    knock = layered((0, 0.9, burst(rng, 3.5 * frequency, 0.0025)),
                    (0, 1, strike(modes, frequency, decay)),
                    (0.0015, 0.45, strike(WOOD, frequency * 0.71, decay * 0.7)),
                    (0, 0.3, thump(frequency * 0.45, frequency * 0.3, 0.014)))
    return in_room(knock, 0.2, 0.03)


def crush():
    """A blow, the block cracking in quick steps, a breath of dust, then fragments that patter and thin out."""
    rng = random.Random(7)
    layers = [(0, 0.65, thump(210, 70, 0.045)),
              (0, 0.6, strike(WOOD, 310, 0.035)),
              (0.005, 0.8, burst(rng, 900, 0.06, attack=0.01))]
    for start, gain, frequency in ((0, 2.4, 1500), (0.013, 1.9, 2300), (0.031, 2.0, 1200), (0.052, 1.4, 1900),
                                   (0.081, 0.9, 1500)):
        layers.append((start, gain, burst(rng, frequency, 0.008)))
    for _ in range(70):
        start = 0.01 + rng.expovariate(1 / 0.07)
        gain = rng.uniform(0.3, 1.1) * math.exp(-start / 0.16)
        layers.append((start, gain, burst(rng, rng.uniform(1200, 3600), rng.uniform(0.001, 0.003))))
    for index in range(20):
        start = 0.03 + 0.42 * ((index + rng.random()) / 20) ** 1.5
        gain = rng.uniform(0.25, 0.45) * math.exp(-start / 0.3)
        layers.append((start, gain, strike(CERAMIC, 700 * 2 ** rng.uniform(0, 1.6), rng.uniform(0.006, 0.016))))
    return in_room(layered(*layers), 0.3, 0.05)


def phrase(modes, attack, notes):
    """Notes are (start time, semitones above middle C, gain, decay)."""
    return layered(*((start, gain, strike(modes, pitch(note), decay, attack)) for start, note, gain, decay in notes))


def win():
    """Up the chord of C major to a held top note, with two sparkles after it."""
    chimes = phrase(CHIME, 0.002, [(0, 12, 0.7, 0.11), (0.085, 16, 0.75, 0.11), (0.17, 19, 0.8, 0.12),
                                   (0.27, 24, 1, 0.24), (0.42, 28, 0.26, 0.15), (0.52, 31, 0.17, 0.17)])
    chord = phrase(SOFT_MALLET, 0.008, [(0.27, 0, 0.3, 0.25), (0.275, 7, 0.25, 0.25), (0.28, 16, 0.25, 0.25)])
    return in_room(layered((0, 1, chimes), (0, 1, chord)), 0.4, 0.14)


def lose():
    """Three steps down, slowing, onto A minor: a shrug, not a buzzer."""
    return in_room(phrase(SOFT_MALLET, 0.01, [(0, 16, 0.8, 0.11), (0.17, 14, 0.75, 0.11), (0.35, 12, 0.75, 0.12),
                                              (0.58, 9, 0.85, 0.2), (0.585, 0, 0.3, 0.2), (0.59, -3, 0.35, 0.2)]),
                   0.35, 0.12)


def bounce():
    """A rubber ball: soft and low, since it is heard every second."""
    return in_room(layered((0, 0.6, thump(330, 190, 0.02)), (0, 0.5, strike(SOFT_MALLET, pitch(0), 0.025, 0.002))),
                   0.15, 0.03)


def pop():
    """A block bursting: a snap and two quick bright notes."""
    notes = phrase(CHIME, 0.001, [(0, 19, 0.7, 0.035), (0.045, 24, 0.8, 0.06)])
    return in_room(layered((0, 1.2, burst(random.Random(11), 1800, 0.008)), (0, 1, notes)), 0.25, 0.05)


def mastered(sound, peak):
    """Takes off rumble and harshness, cuts the inaudible tail, fades what is left of it and sets the peak."""
    sound = high_pass(low_pass(sound, 7000), 50)
    loudest = max(map(abs, sound))
    end = max(index for index, sample in enumerate(sound) if abs(sample) > 0.006 * loudest) + 1
    fade = end // 6
    return [sample * peak / loudest * min((end - 1 - index) / fade, 1) for index, sample in enumerate(sound[:end])]


def write(path, sound):
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, len(sound), "NONE", ""))
        file.writeframes(struct.pack(f"<{len(sound)}h", *(round(sample * 32767) for sample in sound)))


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent
    # The hits are quiet because dozens overlap, and tuned to one pentatonic scale so that a collapse is consonant.
    crushing = {
        "Crush": (crush(), 0.6),
        "Hit1": (hit(1, pitch(12), WOOD, 0.022), 0.24),
        "Hit2": (hit(2, pitch(19), CERAMIC, 0.016), 0.18),
        "Hit3": (hit(3, pitch(9), WOOD, 0.025), 0.25),
        "Hit4": (hit(4, pitch(16), WOOD, 0.018), 0.21),
        "Win": (win(), 0.45),
        "Lose": (lose(), 0.36),
    }
    ball = {"Bounce": (bounce(), 0.2), "Pop": (pop(), 0.3)}
    for game, sounds in (("crushing_game", crushing), ("ball_game", ball)):
        folder = root / game / "Assets/Sounds"
        folder.mkdir(parents=True, exist_ok=True)
        for name, (sound, peak) in sounds.items():
            write(folder / f"{name}.wav", mastered(sound, peak))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Synthesises the game's music and sound effects into assets/Music/.

Standard library only. Every clip is rendered as 16-bit WAV; when `sox` is on the PATH the WAV is
turned into OGG Vorbis (and the WAV dropped), otherwise the WAV itself is kept. The output is
committed, so this only runs when the sounds change:

    python3 tools/audio/make_sounds.py            # write assets/Music/*.ogg (or .wav)
    python3 tools/audio/make_sounds.py --check    # only measure what is there (needs sox)

Music loops are rendered on a circular buffer: a note or echo that rings past the end of the loop
is added to its start, so the last sample leads straight into the first and the seam cannot click.
"""

import argparse
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 44100
TWO_PI = 2.0 * math.pi
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT_DIR = os.path.join(ROOT, "assets", "Music")

MUSIC_PEAK = 0.5    # -6 dBFS: the music sits under the effects
EFFECT_PEAK = 0.71  # -3 dBFS
OGG_QUALITY = "2"   # Vorbis quality 2 is about 96 kbit/s for stereo music

NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi(name):
    """'C5', 'F#4', 'Bb3' -> MIDI note number (C4 = 60)."""
    base = NOTE_INDEX[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        base += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return base + 12 * (int(rest) + 1)


def freq(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def parse_bar(text):
    """'E5:1 G5:.5 r:1' -> [(start_beat, beats, midi or None)]; a bar of 4/4 must add up to 4."""
    notes, pos = [], 0.0
    for item in text.split():
        name, beats = item.split(":")
        beats = float(beats)
        notes.append((pos, beats, None if name == "r" else midi(name)))
        pos += beats
    if abs(pos - 4.0) > 1e-9:
        raise ValueError("bar '%s' lasts %g beats" % (text, pos))
    return notes


# --- instruments: each returns a mono list of samples starting at the note's onset -------------


def marimba(f, dur, vel):
    # A struck bar: the fundamental plus the 4th and ~10th partials that die away fast.
    n = int((min(dur, 1.0) + 0.6) * RATE)
    w = TWO_PI * f / RATE
    decay = (3.0 + f / 350.0) / RATE
    damp_at = int(dur * RATE)
    out = [0.0] * n
    sin, exp = math.sin, math.exp
    for i in range(n):
        env = exp(-i * decay)
        if i > damp_at:
            env *= exp(-(i - damp_at) * 10.0 / RATE)
        if i < 180:
            env *= i / 180.0
        t = i / RATE
        out[i] = vel * env * (sin(w * i) + 0.16 * sin(4.0 * w * i) * exp(-t * 22.0)
                              + 0.04 * sin(9.9 * w * i) * exp(-t * 70.0))
    return out


def epiano(f, dur, vel):
    # Two-operator FM: a bright attack that mellows, like a soft electric piano.
    n = int((dur + 0.45) * RATE)
    w = TWO_PI * f / RATE
    end = int(dur * RATE)
    out = [0.0] * n
    sin, exp = math.sin, math.exp
    for i in range(n):
        t = i / RATE
        index = 1.1 * exp(-t * 5.0) + 0.12
        env = exp(-t * 1.6)
        if i > end:
            env *= exp(-(i - end) * 9.0 / RATE)
        if i < 220:
            env *= i / 220.0
        out[i] = vel * env * sin(w * i + index * sin(w * i))
    return out


def pluck(f, dur, vel, rng):
    # Plucked string (Karplus-Strong) with a sine under it for body; soft and short.
    n = int((min(dur, 1.2) + 0.5) * RATE)
    period = max(2, int(round(RATE / f)))
    buf = [rng.uniform(-1.0, 1.0) for _ in range(period)]
    # Smooth the excitation so the attack is round rather than scratchy.
    for _ in range(2):
        buf = [(buf[i - 1] + buf[i]) * 0.5 for i in range(period)]
    w = TWO_PI * f / RATE
    end = int(dur * RATE)
    out = [0.0] * n
    sin, exp = math.sin, math.exp
    k = 0
    for i in range(n):
        a = buf[k]
        nxt = (k + 1) % period
        buf[k] = 0.497 * (a + buf[nxt])
        k = nxt
        env = 1.0 if i <= end else exp(-(i - end) * 8.0 / RATE)
        if i < 90:
            env *= i / 90.0
        out[i] = vel * env * (0.55 * a + 0.45 * sin(w * i) * exp(-i * 2.2 / RATE))
    return out


def pad(f, dur, vel):
    # Slow swell of two slightly detuned sines; returned as (left, right) for width.
    attack, release = 0.3, 0.6
    n = int((dur + release) * RATE)
    wl = TWO_PI * f * 2 ** (-4 / 1200) / RATE
    wr = TWO_PI * f * 2 ** (4 / 1200) / RATE
    a_n, end = attack * RATE, dur * RATE
    left, right = [0.0] * n, [0.0] * n
    sin = math.sin
    for i in range(n):
        if i < a_n:
            env = i / a_n
        elif i < end:
            env = 1.0
        else:
            env = max(0.0, 1.0 - (i - end) / (release * RATE))
        env *= env
        left[i] = vel * env * (sin(wl * i) + 0.22 * sin(2 * wl * i))
        right[i] = vel * env * (sin(wr * i) + 0.22 * sin(2 * wr * i))
    return left, right


def bass(f, dur, vel):
    n = int(dur * RATE)
    w = TWO_PI * f / RATE
    rel = min(int(0.05 * RATE), n // 2)
    out = [0.0] * n
    sin, exp = math.sin, math.exp
    for i in range(n):
        env = 0.45 + 0.55 * exp(-i * 3.0 / RATE)
        if i < 260:
            env *= i / 260.0
        if i > n - rel:
            env *= (n - i) / rel
        out[i] = vel * env * (sin(w * i) + 0.4 * sin(2 * w * i) + 0.12 * sin(3 * w * i))
    return out


def kick(vel):
    n = int(0.28 * RATE)
    out = [0.0] * n
    phase = 0.0
    sin, exp = math.sin, math.exp
    for i in range(n):
        t = i / RATE
        phase += TWO_PI * (48.0 + 85.0 * exp(-t * 32.0)) / RATE
        env = exp(-t * 16.0)
        if i < 40:
            env *= i / 40.0
        out[i] = vel * env * sin(phase)
    return out


def noise_hit(vel, length, decay, rng, attack=0.001, highpass=True, tone=None):
    # Filtered noise: first difference for a bright tick, a one-pole low-pass for a soft brush.
    n = int(length * RATE)
    out = [0.0] * n
    prev = 0.0
    low = 0.0
    a_n = max(1, int(attack * RATE))
    exp, sin = math.exp, math.sin
    for i in range(n):
        x = rng.uniform(-1.0, 1.0)
        if highpass:
            y = x - prev
            prev = x
        else:
            low += 0.18 * (x - low)
            y = low * 2.2
        env = exp(-i * decay / RATE) * (i / a_n if i < a_n else 1.0)
        if i > n - 64:
            env *= (n - i) / 64.0
        s = y
        if tone:
            s = 0.6 * y + 0.6 * sin(TWO_PI * tone * i / RATE)
        out[i] = vel * env * s
    return out


# --- mixing ---------------------------------------------------------------------------------


class Loop:
    """A stereo loop of fixed length; sounds that run past the end wrap to the start."""

    def __init__(self, seconds):
        self.n = int(round(seconds * RATE))
        self.left = [0.0] * self.n
        self.right = [0.0] * self.n

    def add(self, at_seconds, samples, pan=0.0, right_samples=None, bus=None):
        gl = math.cos((pan + 1.0) * math.pi / 4.0) * math.sqrt(2.0)
        gr = math.sin((pan + 1.0) * math.pi / 4.0) * math.sqrt(2.0)
        left_src = samples
        right_src = right_samples if right_samples is not None else samples
        dst_l = bus.left if bus else self.left
        dst_r = bus.right if bus else self.right
        n = self.n
        start = int(round(at_seconds * RATE)) % n
        for i in range(len(samples)):
            j = (start + i) % n
            dst_l[j] += gl * left_src[i]
            dst_r[j] += gr * right_src[i]

    def echo(self, delay_seconds, feedback, wet, spread_seconds=0.0):
        """Feedback echo, run over two laps of the circle so the tail at the end feeds the start."""
        n = self.n
        for channel, extra in ((self.left, 0), (self.right, int(spread_seconds * RATE))):
            d = int(delay_seconds * RATE) + extra
            e = [0.0] * n
            for _ in range(2):
                for i in range(n):
                    j = (i - d) % n
                    e[i] = channel[j] + feedback * e[j]
            for i in range(n):
                channel[i] += wet * e[i]

    def mix_into(self, other, gain=1.0):
        for i in range(self.n):
            other.left[i] += gain * self.left[i]
            other.right[i] += gain * self.right[i]

    def peak(self):
        return max(max(abs(v) for v in self.left), max(abs(v) for v in self.right))

    def normalise(self, target):
        g = target / self.peak()
        self.left = [v * g for v in self.left]
        self.right = [v * g for v in self.right]


class Song:
    def __init__(self, bpm, bars, swing=0.0):
        self.beat = 60.0 / bpm
        self.bars = bars
        self.swing = swing  # delay of the off-beat eighth, in beats (1/6 gives a triplet feel)
        self.loop = Loop(bars * 4 * self.beat)

    def when(self, bar, beat):
        """Seconds of a position; off-beat eighths are pushed late when the song swings."""
        whole = math.floor(beat + 1e-9)
        frac = beat - whole
        if abs(frac - 0.5) < 1e-9:
            frac += self.swing
        return (bar * 4 + whole + frac) * self.beat

    def span(self, bar, start, beats):
        return self.when(bar, start + beats) - self.when(bar, start)


def write_wav(path, channels, frames):
    """frames: one list of samples in -1..1 per channel."""
    n = len(frames[0])
    inter = [0] * (n * channels)
    for c in range(channels):
        inter[c::channels] = [int(round(max(-1.0, min(1.0, v)) * 32767)) for v in frames[c]]
    with wave.open(path, "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(struct.pack("<%dh" % len(inter), *inter))


def write_wav_small(path, channels):
    """Mono at RATE / 2: average the channels, then each pair of samples (a gentle low-pass).

    The loop stays seamless because both steps only look at neighbours inside the loop."""
    mono = [sum(c[i] for c in channels) / len(channels) for i in range(len(channels[0]))]
    half = [(mono[i] + mono[i + 1]) * 0.5 for i in range(0, len(mono) - 1, 2)]
    n = len(half)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE // 2)
        w.writeframes(struct.pack("<%dh" % n, *(int(round(max(-1.0, min(1.0, v)) * 32767)) for v in half)))


# --- the two tracks ---------------------------------------------------------------------------

CHORDS = {
    "C": ["C4", "E4", "G4"], "G": ["B3", "D4", "G4"], "Am": ["C4", "E4", "A4"],
    "F": ["C4", "F4", "A4"], "Dm": ["D4", "F4", "A4"],
    "Fmaj7": ["A3", "C4", "E4"], "Dm7": ["F3", "A3", "C4"], "Gm7": ["F3", "Bb3", "D4"],
    "C7": ["E3", "G3", "Bb3"], "Bbmaj7": ["A3", "D4", "F4"], "A7": ["G3", "C#4", "E4"],
    "G7": ["F3", "B3", "D4"],
}
ROOTS = {"C": "C3", "G": "G2", "Am": "A2", "F": "F2", "Dm": "D3", "Fmaj7": "F2", "Dm7": "D3",
         "Gm7": "G2", "C7": "C3", "Bbmaj7": "Bb2", "A7": "A2", "G7": "G2"}


def main_theme():
    """Main screen: bright marimba tune over pad, bass and light percussion, 120 bpm, 48 s."""
    rng = random.Random(11)
    a = ["C", "G", "Am", "F", "C", "G", "F", "G"]
    b = ["Am", "F", "C", "G", "Am", "F", "Dm", "G"]
    chords = a + b + a
    tune_a = ["E5:1 G5:.5 E5:.5 C5:1 D5:1", "B4:1 D5:.5 G5:1.5 D5:1", "C5:1 E5:.5 A5:1 G5:.5 E5:1",
              "F5:1.5 E5:.5 D5:1 C5:1", "E5:1 G5:.5 C6:1 B5:.5 G5:1", "D5:1 G5:1 F5:.5 E5:.5 D5:1",
              "C5:.5 D5:.5 E5:1 F5:1 A5:1", "G5:2 D5:1 B4:1"]
    tune_b = ["A4:1 C5:1 E5:2", "F5:1 E5:.5 C5:.5 A4:2", "G4:1 C5:1 E5:1 G5:1", "F5:1 E5:1 D5:2",
              "E5:.5 A5:1.5 G5:1 E5:1", "F5:1 A5:1 C6:2", "A5:1 F5:1 D5:1 F5:1", "G5:1.5 F5:.5 D5:1 B4:1"]
    tune_c = tune_a[:4] + ["E5:1 G5:.5 C6:1 B5:.5 C6:1", "B5:1 G5:1 F5:.5 E5:.5 D5:1",
                           "C5:.5 D5:.5 E5:1 F5:1 A5:1", "G5:1 F5:.5 E5:.5 D5:1 B4:.5 D5:.5"]
    tune = tune_a + tune_b + tune_c
    song = Song(120, len(chords))
    lead = Loop(song.loop.n / RATE)
    for bar, (chord, line) in enumerate(zip(chords, tune)):
        section = bar // 8
        for start, beats, note in parse_bar(line):
            if note is not None:
                accent = 1.0 if start == int(start) else 0.85
                lead.add(song.when(bar, start), marimba(freq(note), song.span(bar, start, beats), 0.5 * accent),
                         pan=0.15)
        for note in CHORDS[chord]:
            l, r = pad(freq(midi(note)), 4 * song.beat - 0.1, 0.07)
            song.loop.add(song.when(bar, 0), l, right_samples=r)
        if section == 1:
            # The middle section trades pad weight for a quiet broken chord in the low marimba.
            tones = CHORDS[chord] + [CHORDS[chord][1]]
            for k in range(8):
                note = midi(tones[k % 4]) + (12 if k >= 4 else 0)
                song.loop.add(song.when(bar, k * 0.5), marimba(freq(note), 0.5 * song.beat, 0.12), pan=-0.35)
        root = midi(ROOTS[chord])
        for start, beats, step in ((0, 1.5, 0), (1.5, 0.5, 7), (2, 1, 12), (3, 1, 7)):
            song.loop.add(song.when(bar, start), bass(freq(root + step), song.span(bar, start, beats) * 0.9, 0.32))
        kicks = (0, 2) if section == 1 else (0, 1.5, 2)
        for k in kicks:
            song.loop.add(song.when(bar, k), kick(0.55))
        for k in (1, 3):
            song.loop.add(song.when(bar, k), noise_hit(0.09, 0.12, 38.0, rng, tone=1900.0), pan=0.1)
        for k in range(8):
            vel = 0.05 if k % 2 == 0 else 0.08
            song.loop.add(song.when(bar, k * 0.5), noise_hit(vel, 0.06, 70.0, rng, attack=0.004), pan=-0.3)
    lead.echo(song.beat * 0.75, 0.3, 0.25, spread_seconds=0.011)
    lead.mix_into(song.loop)
    song.loop.normalise(MUSIC_PEAK)
    return song.loop


def street_theme():
    """Street: laid-back swing with plucked lead, electric piano comping, walking bass; 100 bpm, 57.6 s."""
    rng = random.Random(23)
    a = ["Fmaj7", "Dm7", "Gm7", "C7"] * 2
    b = ["Bbmaj7", "A7", "Dm7", "G7", "Gm7", "C7", "Fmaj7", "C7"]
    chords = a + a + b
    tune_a = ["C5:.5 A4:.5 C5:1 E5:1.5 r:.5", "D5:.5 F5:1 E5:.5 D5:.5 C5:1.5", "Bb4:.5 D5:.5 F5:1 G5:1 F5:1",
              "E5:1.5 D5:.5 C5:.5 Bb4:.5 G4:1", "A4:.5 C5:.5 F5:1 A5:1 G5:.5 F5:.5", "E5:1 D5:.5 A4:1.5 C5:1",
              "D5:.5 Bb4:.5 G4:1 A4:.5 Bb4:.5 D5:1", "C5:2 E5:.5 G5:.5 E5:1"]
    tune_a2 = tune_a[:3] + ["E5:.5 G5:.5 Bb5:1 A5:.5 G5:.5 E5:1"] + tune_a[4:6] + [
        "Bb4:.5 D5:.5 G5:1 F5:.5 D5:.5 Bb4:1", "C5:1 r:1 G4:.5 Bb4:.5 C5:1"]
    tune_b = ["D5:1 F5:1 A5:2", "G5:1 E5:.5 C#5:1.5 A4:1", "F5:1 E5:.5 D5:.5 A4:2", "B4:1 D5:1 F5:1 E5:1",
              "D5:.5 F5:.5 Bb5:1 A5:1 G5:1", "E5:1 G5:1 Bb4:1 C5:1", "A4:1 C5:1 F5:2", "E5:1 D5:.5 C5:.5 Bb4:1 G4:1"]
    tune = tune_a + tune_a2 + tune_b
    song = Song(100, len(chords), swing=1.0 / 6.0)
    lead = Loop(song.loop.n / RATE)
    for bar, (chord, line) in enumerate(zip(chords, tune)):
        for start, beats, note in parse_bar(line):
            if note is not None:
                lead.add(song.when(bar, start), pluck(freq(note), song.span(bar, start, beats), 0.55, rng), pan=0.2)
        # Comping on one and the off-beat of two.
        for start, beats, vel in ((0, 0.75, 0.09), (1.5, 0.5, 0.07)):
            for note in CHORDS[chord]:
                song.loop.add(song.when(bar, start), epiano(freq(midi(note)), song.span(bar, start, beats), vel),
                              pan=-0.25)
        # Walking bass: root, third or fifth, fifth, then a half step into the next bar's root.
        root = midi(ROOTS[chord])
        nxt = midi(ROOTS[chords[(bar + 1) % len(chords)]])
        third = 3 if chord.startswith(("Dm", "Gm")) else 4
        approach = nxt + (1 if bar % 2 == 0 else -1)
        while approach - root > 9:
            approach -= 12
        while root - approach > 9:
            approach += 12
        for k, note in enumerate((root, root + third, root + 7, approach)):
            song.loop.add(song.when(bar, k), bass(freq(note), song.beat * 0.85, 0.34))
        for k in (0, 2):
            song.loop.add(song.when(bar, k), kick(0.45))
        for k in (1, 3):
            song.loop.add(song.when(bar, k), noise_hit(0.16, 0.22, 16.0, rng, attack=0.02, highpass=False), pan=0.15)
        for k in (0, 1, 1.5, 2, 3, 3.5):
            vel = 0.05 if k == int(k) else 0.035
            song.loop.add(song.when(bar, k), noise_hit(vel, 0.09, 45.0, rng, attack=0.002), pan=-0.35)
    lead.echo(song.beat * 2.0 / 3.0, 0.28, 0.22, spread_seconds=0.013)
    lead.mix_into(song.loop)
    song.loop.normalise(MUSIC_PEAK)
    return song.loop


# --- the three effects ------------------------------------------------------------------------


def fade_out(samples, seconds):
    n = min(len(samples), int(seconds * RATE))
    for i in range(n):
        samples[len(samples) - n + i] *= 1.0 - (i + 1) / n
    return samples


def normalise_mono(samples, target):
    g = target / max(abs(v) for v in samples)
    return [v * g for v in samples]


def button():
    """A soft pop: a quick downward blip with a hint of click."""
    rng = random.Random(5)
    n = int(0.11 * RATE)
    out = [0.0] * n
    phase = 0.0
    low = 0.0
    for i in range(n):
        t = i / RATE
        phase += TWO_PI * (480.0 + 520.0 * math.exp(-t * 55.0)) / RATE
        env = (1.0 - math.exp(-t / 0.0012)) * math.exp(-t * 42.0)
        low += 0.3 * (rng.uniform(-1.0, 1.0) - low)
        out[i] = env * math.sin(phase) + 0.25 * low * math.exp(-t * 600.0)
    return normalise_mono(fade_out(out, 0.012), EFFECT_PEAK)


def gold():
    """A coin: two bright bell strikes a fifth apart."""
    n = int(0.45 * RATE)
    out = [0.0] * n
    for onset, f, vel in ((0.0, freq(midi("B5")), 0.8), (0.07, freq(midi("E6")), 1.0)):
        s = int(onset * RATE)
        w = TWO_PI * f / RATE
        for i in range(n - s):
            t = i / RATE
            env = min(1.0, i / 40.0) * math.exp(-t * 9.0)
            out[s + i] += vel * env * (math.sin(w * i) + 0.45 * math.sin(2.0 * w * i) * math.exp(-t * 14.0)
                                       + 0.22 * math.sin(3.01 * w * i) * math.exp(-t * 24.0)
                                       + 0.08 * math.sin(5.43 * w * i) * math.exp(-t * 45.0))
    return normalise_mono(fade_out(out, 0.05), EFFECT_PEAK)


def open_page():
    """A swoosh: noise through two band-passes in a row that sweep upwards, swelling and fading."""
    rng = random.Random(9)
    length = 0.32
    n = int(length * RATE)
    out = [0.0] * n
    low1 = band1 = low2 = band2 = 0.0
    damping = 0.45
    for i in range(n):
        x = i / n
        centre = 350.0 * (4200.0 / 350.0) ** x
        f = 2.0 * math.sin(math.pi * centre / RATE)
        high1 = rng.uniform(-1.0, 1.0) - low1 - damping * band1
        band1 += f * high1
        low1 += f * band1
        high2 = band1 - low2 - damping * band2
        band2 += f * high2
        low2 += f * band2
        env = math.sin(math.pi * min(1.0, x / 0.85)) ** 1.6 if x < 0.85 else 0.0
        out[i] = env * band2
    return normalise_mono(fade_out(out, 0.02), EFFECT_PEAK * 0.85)


# --- output and checks --------------------------------------------------------------------------


def sox_stats(path):
    """Length in seconds and peak from sox."""
    length = float(subprocess.run(["sox", "--i", "-D", path], capture_output=True, text=True, check=True).stdout)
    stat = subprocess.run(["sox", path, "-n", "stat"], capture_output=True, text=True).stderr
    peak = 0.0
    for line in stat.splitlines():
        if line.startswith(("Maximum amplitude", "Minimum amplitude")):
            peak = max(peak, abs(float(line.split(":")[1])))
    return length, peak


def decode_s16(path):
    """All samples of a file as 16-bit integers, channels interleaved, and the channel count."""
    channels = int(subprocess.run(["sox", "--i", "-c", path], capture_output=True, text=True, check=True).stdout)
    raw = subprocess.run(["sox", path, "-t", "s16", "-e", "signed-integer", "-"], capture_output=True,
                         check=True).stdout
    count = len(raw) // 2
    return list(struct.unpack("<%dh" % count, raw[: count * 2])), channels


def seam_report(path):
    """The jump from the loop's last sample to its first, and the largest step among the 64 samples
    on either side of the seam: a click shows as a jump far beyond its neighbours."""
    data, channels = decode_s16(path)
    seam, local = 0, 0
    for c in range(channels):
        ch = data[c::channels]
        seam = max(seam, abs(ch[0] - ch[-1]))
        around = ch[-65:] + ch[:65]
        local = max(local, max(abs(around[i] - around[i - 1]) for i in range(1, len(around)) if i != 65))
    return seam, local


CLIPS = {
    # name: (kind, renderer)
    "BGM_main": ("music", main_theme),
    "BGM_street": ("music", street_theme),
    "button": ("effect", button),
    "gold": ("effect", gold),
    "openPage": ("effect", open_page),
}


def check(path, kind):
    length, peak = sox_stats(path)
    ok = True
    notes = []
    if kind == "music":
        ok &= 30.0 <= length <= 90.0
        seam, local = seam_report(path)
        ok &= seam <= 2 * max(local, 8)
        notes.append("seam jump %d (steps nearby up to %d)" % (seam, local))
    else:
        ok &= length < 0.5
    ok &= peak < 0.99
    print("%-12s %6.2f s  peak %.3f  %-40s %s" % (os.path.basename(path), length, peak, " ".join(notes),
                                                "ok" if ok else "FAILED"))
    return ok


def build(names):
    have_sox = shutil.which("sox") is not None
    os.makedirs(OUT_DIR, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for name in names:
            kind, render = CLIPS[name]
            print("rendering %s ..." % name, flush=True)
            result = render()
            wav = os.path.join(tmp, name + ".wav")
            if kind == "music":
                write_wav(wav, 2, [result.left, result.right])
            else:
                write_wav(wav, 1, [result])
            for ext in (".ogg", ".wav"):
                old = os.path.join(OUT_DIR, name + ext)
                if os.path.exists(old):
                    os.remove(old)
            if have_sox:
                subprocess.run(["sox", wav, "-C", OGG_QUALITY, os.path.join(OUT_DIR, name + ".ogg")], check=True)
            else:
                # Without an encoder keep plain WAV, folded to mono at half rate to stay small.
                channels = [result.left, result.right] if kind == "music" else [result]
                write_wav_small(os.path.join(OUT_DIR, name + ".wav"), channels)
                print("sox not found: wrote %s.wav (22050 Hz mono)" % name)


def existing(name):
    for ext in (".ogg", ".wav"):
        path = os.path.join(OUT_DIR, name + ext)
        if os.path.exists(path):
            return path
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="only measure the clips already written")
    parser.add_argument("names", nargs="*", help="clips to render: %s (default all)" % ", ".join(CLIPS))
    args = parser.parse_args()
    names = args.names or list(CLIPS)
    unknown = [n for n in names if n not in CLIPS]
    if unknown:
        parser.error("unknown clip: %s" % ", ".join(unknown))
    if not args.check:
        build(names)
    if shutil.which("sox") is None:
        print("sox not found: skipping the checks")
        return 0
    ok = True
    for name in names:
        path = existing(name)
        if not path:
            print("%s: missing" % name)
            ok = False
            continue
        ok &= check(path, CLIPS[name][0])
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Synthesises every sound effect and music loop of Brindlemark into resources/sounds/.

Standard library only, so any Python 3.11 can rebuild the sounds without installing anything.
Each sound draws its randomness from a generator seeded with the sound's own name, so a run
reproduces the committed files exactly and editing one sound leaves the others untouched.

The palette is warm and rounded: plucked strings, wooden mallets, soft bells and a tin whistle,
mostly around D major so that interface chimes sit comfortably over the battle music
(the calm loading waltz is in G, its neighbour).
"""

from __future__ import annotations

import array
import math
import random
import sys
import wave
from pathlib import Path

RATE = 44100
TAU = 2.0 * math.pi
OUT_DIR = Path(__file__).resolve().parents[2] / "resources" / "sounds"

EFFECT_PEAK_DB = -3.0
INTERFACE_PEAK_DB = -5.0  # taps happen constantly; they sit a little under the battle
MUSIC_PEAK_DB = -3.0
FADE_IN = 0.0008  # seconds; enough to hide a non-zero first sample, too short to blunt an attack
FADE_OUT = 0.012
VOICE_FADE = 0.004  # every voice closes its own buffer this smoothly, wherever it is cut
DC_BLOCK_HZ = 15.0

# ---------------------------------------------------------------------------------------------
# Pitch


_LETTER = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hz(name: str) -> float:
    """Frequency of a note name such as "F#5" or "Bb3" (A4 = 440 Hz, equal temperament)."""
    letter, rest = name[0], name[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + _LETTER[letter] + shift
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


# ---------------------------------------------------------------------------------------------
# Buffers


def count(seconds: float) -> int:
    return max(0, int(round(seconds * RATE)))


def silence(seconds: float) -> list[float]:
    return [0.0] * count(seconds)


def mix(dst: list[float], src: list[float], at: float = 0.0, gain: float = 1.0) -> None:
    """Adds src into dst starting at `at` seconds; whatever runs past the end is dropped."""
    start = count(at)
    end = min(len(dst), start + len(src))
    if end > start:
        dst[start:end] = [d + s * gain for d, s in zip(dst[start:end], src)]


def mix_wrap(dst: list[float], src: list[float], start: int, gain: float = 1.0) -> None:
    """Adds src into a looping buffer: what runs past the end continues at the start."""
    size = len(dst)
    pos = start % size
    done = 0
    while done < len(src):
        take = min(size - pos, len(src) - done)
        dst[pos:pos + take] = [d + s * gain for d, s in zip(dst[pos:pos + take], src[done:done + take])]
        done += take
        pos = 0


def mul(a: list[float], b: list[float]) -> list[float]:
    return [x * y for x, y in zip(a, b)]


def scale(a: list[float], gain: float) -> list[float]:
    return [x * gain for x in a]


def add(a: list[float], b: list[float], gain: float = 1.0) -> list[float]:
    return [x + y * gain for x, y in zip(a, b)]


# ---------------------------------------------------------------------------------------------
# Envelopes and pitch curves


def env_perc(n: int, attack: float, tau: float, hold: float = 0.0) -> list[float]:
    """Raised-cosine attack, optional hold at full level, then an exponential decay."""
    out = [0.0] * n
    na = max(1, count(attack))
    for i in range(min(na, n)):
        out[i] = 0.5 - 0.5 * math.cos(math.pi * i / na)
    nh = min(n, na + count(hold))
    for i in range(min(na, n), nh):
        out[i] = 1.0
    level = 1.0
    k = math.exp(-1.0 / (tau * RATE))
    for i in range(nh, n):
        out[i] = level
        level *= k
    return close(out)


def close(x: list[float], seconds: float = VOICE_FADE) -> list[float]:
    """Fades the last few milliseconds to silence so that a voice never ends on a step."""
    nf = min(len(x), count(seconds))
    for i in range(nf):
        x[-1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / nf)
    return x


def env_note(gate: float, attack: float, decay: float, sustain: float, release: float) -> list[float]:
    """A held note: attack, settle towards the sustain level, then a cosine release after the gate."""
    ng = count(gate)
    nr = max(1, count(release))
    na = max(1, count(attack))
    kd = math.exp(-1.0 / (max(decay, 1e-4) * RATE))
    out = [0.0] * (ng + nr)
    level = 0.0
    for i in range(ng):
        if i < na:
            level = 0.5 - 0.5 * math.cos(math.pi * i / na)
        else:
            level = sustain + (level - sustain) * kd
        out[i] = level
    for i in range(nr):
        out[ng + i] = level * (0.5 + 0.5 * math.cos(math.pi * (i + 1) / nr))
    return out


def env_window(n: int) -> list[float]:
    """A sin-squared hump: silent at both ends, full in the middle."""
    return [math.sin(math.pi * i / max(1, n - 1)) ** 2 for i in range(n)]


def env_swell(n: int, attack: float, release: float) -> list[float]:
    """Cosine rise over `attack`, flat, cosine fall over the last `release` seconds."""
    na = max(1, count(attack))
    nr = max(1, count(release))
    out = [1.0] * n
    for i in range(min(na, n)):
        out[i] = 0.5 - 0.5 * math.cos(math.pi * i / na)
    for i in range(min(nr, n)):
        out[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / nr)
    return out


def glide(n: int, start: float, end: float, tau: float) -> list[float]:
    """A value that falls (or rises) exponentially from start towards end."""
    k = math.exp(-1.0 / (tau * RATE))
    out = [0.0] * n
    d = start - end
    for i in range(n):
        out[i] = end + d
        d *= k
    return out


def sweep(n: int, start: float, end: float) -> list[float]:
    """A geometric sweep from start to end over n samples (even steps in pitch)."""
    if n <= 1:
        return [start] * n
    ratio = (end / start) ** (1.0 / (n - 1))
    out = [0.0] * n
    v = start
    for i in range(n):
        out[i] = v
        v *= ratio
    return out


# ---------------------------------------------------------------------------------------------
# Oscillators


def phases(n: int, freq, phase: float = 0.0) -> list[float]:
    """Running phase in radians for a frequency that is a number or one value per sample."""
    if isinstance(freq, (int, float)):
        w = TAU * freq / RATE
        return [phase + w * i for i in range(n)]
    out = [0.0] * n
    p = phase
    k = TAU / RATE
    for i in range(n):
        out[i] = p
        p += freq[i] * k
    return out


def sine(n: int, freq, phase: float = 0.0) -> list[float]:
    return [math.sin(p) for p in phases(n, freq, phase)]


TABLE_SIZE = 4096
_TABLE_MASK = TABLE_SIZE - 1
_tables: dict[tuple, list[float]] = {}


def table(amps: tuple[float, ...]) -> list[float]:
    """One cycle of a waveform built from harmonic amplitudes (first entry = fundamental)."""
    if amps not in _tables:
        t = [0.0] * TABLE_SIZE
        for k, a in enumerate(amps, 1):
            if a:
                w = TAU * k / TABLE_SIZE
                for i in range(TABLE_SIZE):
                    t[i] += a * math.sin(w * i)
        _tables[amps] = t
    return _tables[amps]


def harmonics(shape, freq: float, most: int = 64, ceiling: float = 15000.0) -> tuple[float, ...]:
    """Harmonic amplitudes from shape(k), cut off below `ceiling` so high notes cannot alias."""
    top = max(1, min(most, int(ceiling / freq)))
    return tuple(round(shape(k), 6) for k in range(1, top + 1))


def wavetable(n: int, tab: list[float], freq, phase: float = 0.0) -> list[float]:
    """Reads a cycle table at a fixed or per-sample frequency, with linear interpolation."""
    out = [0.0] * n
    pos = (phase % 1.0) * TABLE_SIZE
    per = TABLE_SIZE / RATE
    const = isinstance(freq, (int, float))
    inc = freq * per if const else 0.0
    for i in range(n):
        j = int(pos)
        frac = pos - j
        a = tab[j & _TABLE_MASK]
        out[i] = a + (tab[(j + 1) & _TABLE_MASK] - a) * frac
        pos += inc if const else freq[i] * per
        if pos >= TABLE_SIZE:
            pos -= TABLE_SIZE
    return out


def noise(n: int, rng: random.Random) -> list[float]:
    r = rng.random
    return [2.0 * r() - 1.0 for _ in range(n)]


# ---------------------------------------------------------------------------------------------
# Filters


def lowpass1(x: list[float], fc: float) -> list[float]:
    a = math.exp(-TAU * fc / RATE)
    b = 1.0 - a
    y = 0.0
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        y = b * v + a * y
        out[i] = y
    return out


def highpass1(x: list[float], fc: float) -> list[float]:
    return [v - l for v, l in zip(x, lowpass1(x, fc))]


def _biquad_coeffs(kind: str, fc: float, q: float) -> tuple[float, float, float, float, float]:
    fc = min(max(fc, 10.0), RATE * 0.45)
    w = TAU * fc / RATE
    cw, sw = math.cos(w), math.sin(w)
    alpha = sw / (2.0 * q)
    if kind == "lp":
        b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
    elif kind == "hp":
        b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
    elif kind == "bp":  # 0 dB at the centre frequency
        b0, b1, b2 = alpha, 0.0, -alpha
    else:
        raise ValueError(f"unknown filter kind {kind}")
    a0 = 1 + alpha
    return b0 / a0, b1 / a0, b2 / a0, (-2 * cw) / a0, (1 - alpha) / a0


def biquad(x: list[float], kind: str, fc, q: float = 0.707) -> list[float]:
    """RBJ biquad; fc is a number or one value per sample (re-tuned every 32 samples)."""
    out = [0.0] * len(x)
    z1 = z2 = 0.0
    moving = not isinstance(fc, (int, float))
    b0, b1, b2, a1, a2 = _biquad_coeffs(kind, fc[0] if moving else fc, q)
    for i, v in enumerate(x):
        if moving and (i & 31) == 0:
            b0, b1, b2, a1, a2 = _biquad_coeffs(kind, fc[i], q)
        y = b0 * v + z1
        z1 = b1 * v - a1 * y + z2
        z2 = b2 * v - a2 * y
        out[i] = y
    return out


def dc_block(x: list[float]) -> list[float]:
    r = 1.0 - TAU * DC_BLOCK_HZ / RATE
    out = [0.0] * len(x)
    px = py = 0.0
    for i, v in enumerate(x):
        py = v - px + r * py
        px = v
        out[i] = py
    return out


def soft_clip(x: list[float], drive: float) -> list[float]:
    norm = 1.0 / math.tanh(drive)
    return [math.tanh(v * drive) * norm for v in x]


_COMBS = (1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617)
_ALLPASSES = (556, 441, 341, 225)


def reverb(x: list[float], size: float = 0.7, damp: float = 0.35, spread: int = 0,
           combs: int = 6, tail: float = 0.0) -> list[float]:
    """The wet half of a small plate: parallel damped combs into series allpasses."""
    src = x + [0.0] * count(tail)
    feedback = 0.7 + 0.28 * size
    keep = 1.0 - damp
    wet = [0.0] * len(src)
    for length in _COMBS[:combs]:
        length += spread
        line = [0.0] * length
        idx = 0
        store = 0.0
        for i, v in enumerate(src):
            y = line[idx]
            store = y * keep + store * damp
            line[idx] = v + store * feedback
            wet[i] += y
            idx += 1
            if idx == length:
                idx = 0
    for length in _ALLPASSES:
        length += spread
        line = [0.0] * length
        idx = 0
        for i, v in enumerate(wet):
            b = line[idx]
            line[idx] = v + b * 0.5
            wet[i] = b - v
            idx += 1
            if idx == length:
                idx = 0
    return scale(wet, 0.25 / combs)


def with_reverb(x: list[float], wet: float, size: float = 0.6, damp: float = 0.4,
                tail: float = 0.4) -> list[float]:
    """Dry sound plus a room, lengthened so the room can ring out, its last stretch eased away."""
    dry = x + [0.0] * count(tail)
    out = add(dry, reverb(x, size, damp, tail=tail), wet)
    nf = count(tail * 0.7)
    for i in range(nf):
        out[-1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / nf)
    return out


# ---------------------------------------------------------------------------------------------
# Instruments


def burst(seconds: float, rng: random.Random, kind: str, fc, q: float, attack: float,
          tau: float) -> list[float]:
    """A filtered noise burst with a percussive envelope."""
    n = count(seconds)
    return mul(biquad(noise(n, rng), kind, fc, q), env_perc(n, attack, tau))


def thump(seconds: float, f_start: float, f_end: float, fall: float, tau: float) -> list[float]:
    """A drum-like sine whose pitch drops quickly: the body of every impact."""
    n = count(seconds)
    return mul(sine(n, glide(n, f_start, f_end, fall)), env_perc(n, 0.0008, tau))


def marimba(freq: float, seconds: float, rng: random.Random, tau: float = 0.3,
            bright: float = 0.3, click: float = 0.06) -> list[float]:
    """A wooden bar: fundamental plus its quick-dying fourth partial and a mallet tick."""
    n = count(seconds)
    body = mul(sine(n, freq), env_perc(n, 0.0012, tau))
    over = mul(sine(n, freq * 3.93), env_perc(n, 0.0008, tau * 0.22))
    out = add(body, over, bright)
    if click:
        mix(out, burst(0.004, rng, "bp", 2800.0, 0.8, 0.0003, 0.0012), 0.0, click)
    return out


def fm_bell(freq: float, seconds: float, ratio: float = 3.5, index: float = 1.5, tau: float = 0.4,
            index_tau: float | None = None, attack: float = 0.0015) -> list[float]:
    """Two-operator FM: the brightness fades faster than the tone, as in a struck bell."""
    n = count(seconds)
    pc = phases(n, freq)
    pm = phases(n, freq * ratio)
    amp = env_perc(n, attack, tau)
    k = math.exp(-1.0 / ((index_tau or tau * 0.35) * RATE))
    out = [0.0] * n
    depth = index
    for i in range(n):
        out[i] = amp[i] * math.sin(pc[i] + depth * math.sin(pm[i]))
        depth *= k
    return out


def pluck(freq: float, seconds: float, rng: random.Random, t60: float = 1.0,
          bright: float = 0.5, position: float = 0.2, attack: float = 0.0015) -> list[float]:
    """Karplus-Strong string, tuned with a fractional allpass so chords stay in tune.

    The first period is raw pick noise; a millisecond or two of attack rounds it the way a
    fingertip does, so a chord of plucks does not spike far above the ringing that follows."""
    n = count(seconds)
    period = RATE / freq
    length = int(period - 0.6)
    frac = period - 0.5 - length
    c = (1.0 - frac) / (1.0 + frac)
    # The excitation is the pick: noise, darkened for a softer finger, combed for where it plucks.
    pick = 300.0 + bright * 6000.0
    exc = lowpass1(lowpass1(noise(length, rng), pick), pick)
    gap = max(1, int(position * length))
    exc = [exc[i] - (exc[i - gap] if i >= gap else 0.0) for i in range(length)]
    mean = sum(exc) / length
    peak = max(1e-9, max(abs(v - mean) for v in exc))
    line = [(v - mean) / peak for v in exc]
    loss = 10.0 ** (-3.0 / (t60 * freq))
    out = [0.0] * n
    idx = 0
    prev = ax = ay = 0.0
    for i in range(n):
        v = line[idx]
        out[i] = v
        s = loss * 0.5 * (v + prev)
        prev = v
        ay = c * s + ax - c * ay
        ax = s
        line[idx] = ay
        idx += 1
        if idx == length:
            idx = 0
    na = min(n, count(attack))
    for i in range(na):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / na)
    return close(out)


def whistle(freq: float, gate: float, rng: random.Random, attack: float = 0.03,
            release: float = 0.08, vibrato: float = 0.004, breath: float = 0.035,
            chiff: float = 0.12, amps: tuple[float, ...] = (1.0, 0.32, 0.1, 0.04)) -> list[float]:
    """A tin whistle: nearly pure tone, a puff of air at the start, vibrato that grows in."""
    env = env_note(gate, attack, 0.12, 0.82, release)
    n = len(env)
    delay, grow = count(0.14), count(0.25)
    rate = TAU * 5.4 / RATE
    f = [0.0] * n
    for i in range(n):
        depth = vibrato * min(1.0, max(0.0, (i - delay) / grow))
        f[i] = freq * (1.0 + depth * math.sin(rate * i))
    tone = wavetable(n, table(amps), f, rng.random())
    air = biquad(noise(n, rng), "bp", freq * 2.0, 1.6)
    puff = mul(biquad(noise(n, rng), "bp", freq * 3.0, 1.2), env_perc(n, 0.004, 0.025))
    return [e * (t + breath * a) + chiff * p for e, t, a, p in zip(env, tone, air, puff)]


def brass(freq: float, gate: float, attack: float = 0.045, release: float = 0.15,
          index: float = 2.4, vibrato: float = 0.003, detune: float = 0.0018) -> list[float]:
    """A horn from 1:1 FM whose brightness follows its loudness, doubled slightly out of tune."""
    env = env_note(gate, attack, 0.25, 0.78, release)
    n = len(env)
    out = [0.0] * n
    for voice, offset in enumerate((-detune, detune)):
        f0 = freq * (1.0 + offset)
        rate = TAU * (5.0 + voice * 0.4) / RATE
        f = [f0 * (1.0 + vibrato * math.sin(rate * i)) for i in range(n)]
        ph = phases(n, f, voice * 1.3)
        for i in range(n):
            e = env[i]
            out[i] += 0.5 * e * math.sin(ph[i] + index * e * math.sin(ph[i]))
    return out


def pad_voice(freq: float, gate: float, detune_cents: float, attack: float = 0.45,
              release: float = 0.7, phase: float = 0.0) -> list[float]:
    """One soft string voice; pads pair two of them a few cents apart."""
    env = env_note(gate, attack, 0.5, 0.9, release)
    f = freq * 2.0 ** (detune_cents / 1200.0)
    tab = table(harmonics(lambda k: (1.0 / k) * math.exp(-k / 3.5), f, most=12))
    return mul(wavetable(len(env), tab, f, phase), env)


# ---------------------------------------------------------------------------------------------
# Finishing and output


def db(v: float) -> float:
    return 20.0 * math.log10(max(v, 1e-12))


def finish(x: list[float], peak_db: float) -> list[float]:
    """DC blocked, faded at both ends so nothing clicks, and brought to the target peak."""
    x = dc_block(x)
    ni = max(1, count(FADE_IN))
    for i in range(min(ni, len(x))):
        x[i] *= i / ni
    no = count(FADE_OUT)
    for i in range(min(no, len(x))):
        x[-1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / no)
    return normalise([x], peak_db)[0]


def normalise(channels: list[list[float]], peak_db: float) -> list[list[float]]:
    peak = max(max(abs(v) for v in ch) for ch in channels)
    gain = 10.0 ** (peak_db / 20.0) / max(peak, 1e-12)
    return [scale(ch, gain) for ch in channels]


def write_wav(path: Path, channels: list[list[float]]) -> None:
    frames = len(channels[0])
    data = array.array("h", bytes(2 * frames * len(channels)))
    for c, ch in enumerate(channels):
        step = len(channels)
        data[c::step] = array.array("h", (max(-32767, min(32767, int(round(v * 32767.0)))) for v in ch))
    if sys.byteorder == "big":
        data.byteswap()
    with wave.open(str(path), "wb") as w:
        w.setnchannels(len(channels))
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())


def report(path: Path, channels: list[list[float]], loops: bool) -> str:
    frames = len(channels[0])
    peak = max(max(abs(v) for v in ch) for ch in channels)
    rms = math.sqrt(sum(v * v for ch in channels for v in ch) / (frames * len(channels)))
    dc = max(abs(sum(ch) / frames) for ch in channels)
    size = path.stat().st_size / 1024
    line = (f"{path.name:26} {frames / RATE:6.3f} s  {len(channels)} ch  {size:7.1f} KiB"
            f"  peak {db(peak):6.2f} dBFS  rms {db(rms):6.1f} dBFS  dc {dc * 100:.4f} %")
    if loops:
        # A seamless loop steps from its last sample to its first no further than it steps anywhere.
        seam = max(abs(ch[0] - ch[-1]) for ch in channels)
        near = count(0.01)
        local = max(abs(ch[i + 1] - ch[i]) for ch in channels
                    for i in list(range(frames - near, frames - 1)) + list(range(0, near)))
        line += f"  seam step {seam * 32767:.0f} LSB (largest step within 10 ms: {local * 32767:.0f} LSB)"
    else:
        line += f"  ends {abs(channels[0][0]) * 32767:.0f}/{abs(channels[0][-1]) * 32767:.0f} LSB"
    return line


# ---------------------------------------------------------------------------------------------
# Interface sounds: short, soft, pitched on D major pentatonic


def snd_button(rng):
    """A soft wooden tock on A5: a marimba bar barely touched."""
    x = silence(0.08)
    mix(x, marimba(hz("A5"), 0.08, rng, tau=0.015, bright=0.18, click=0.05))
    return x


def swish(seconds: float, rng: random.Random, f_start: float, f_end: float, q: float = 1.2) -> list[float]:
    """Air moving past: band-passed noise sweeping in pitch under a soft hump."""
    n = count(seconds)
    return mul(biquad(noise(n, rng), "bp", sweep(n, f_start, f_end), q), env_window(n))


def snd_popup(rng):
    """A panel opening: a rising puff of air and a fourth upwards, A5 to D6."""
    x = silence(0.22)
    mix(x, swish(0.13, rng, 600.0, 2400.0), 0.0, 0.16)
    mix(x, fm_bell(hz("A5"), 0.22, ratio=2.0, index=0.8, tau=0.04), 0.0, 0.5)
    mix(x, fm_bell(hz("D6"), 0.165, ratio=2.0, index=0.8, tau=0.04), 0.055, 0.6)
    return x


def snd_close_popup(rng):
    """The popup chime turned round: a falling puff and D6 down to A5, shorter and softer."""
    x = silence(0.17)
    mix(x, swish(0.1, rng, 2000.0, 500.0), 0.0, 0.13)
    mix(x, fm_bell(hz("D6"), 0.17, ratio=2.0, index=0.6, tau=0.03), 0.0, 0.45)
    mix(x, fm_bell(hz("A5"), 0.125, ratio=2.0, index=0.6, tau=0.03), 0.045, 0.5)
    return x


def snd_info(rng):
    """A gentle two-note ding, F#5 then B5, to draw the eye to a notice."""
    x = silence(0.25)
    mix(x, fm_bell(hz("F#5"), 0.25, ratio=3.5, index=0.5, tau=0.03), 0.0, 0.35)
    mix(x, fm_bell(hz("B5"), 0.21, ratio=3.5, index=1.0, tau=0.05), 0.04, 0.7)
    return x


def snd_navigation(rng):
    """A lute string damped at once by the hand, with a little knock: the bottom bar."""
    x = silence(0.1)
    n = count(0.1)
    mix(x, mul(pluck(hz("D5"), 0.1, rng, t60=0.3, bright=0.35), env_perc(n, 0.001, 0.03)), 0.0, 0.7)
    mix(x, thump(0.06, 240.0, 180.0, 0.01, 0.014), 0.0, 0.3)
    return x


def snd_top_navigation(rng):
    """The same gesture a fifth higher and lighter, for the tabs along the top."""
    x = silence(0.09)
    n = count(0.09)
    mix(x, mul(pluck(hz("A5"), 0.09, rng, t60=0.25, bright=0.3), env_perc(n, 0.001, 0.025)), 0.0, 0.6)
    mix(x, thump(0.05, 320.0, 260.0, 0.008, 0.01), 0.0, 0.18)
    return x


def snd_select_hero(rng):
    """A quick strum of a D major triad, with a glint of steel."""
    x = silence(0.23)
    for i, name in enumerate(("D5", "F#5", "A5")):
        mix(x, pluck(hz(name), 0.23, rng, t60=0.6, bright=0.45), 0.025 * i, 0.5)
    mix(x, burst(0.05, rng, "hp", 5000.0, 0.7, 0.002, 0.012), 0.0, 0.08)
    n = len(x)
    return mul(x, env_swell(n, 0.0005, 0.06))


def snd_perk_upgrade(rng):
    """A lift and three bright bells climbing D6, F#6, A6."""
    x = silence(0.25)
    n = count(0.1)
    mix(x, mul(sine(n, sweep(n, 500.0, 1000.0)), env_window(n)), 0.0, 0.14)
    for i, (name, index, tau) in enumerate((("D6", 1.3, 0.06), ("F#6", 1.1, 0.05), ("A6", 0.9, 0.04))):
        mix(x, fm_bell(hz(name), 0.25 - 0.045 * i, ratio=2.0, index=index, tau=tau), 0.045 * i, 0.45)
    return x


def snd_perk_upgrade_locked(rng):
    """Two dull knocks a semitone apart: a polite no."""
    x = silence(0.18)
    knock = harmonics(lambda k: (1.0 / (k * k)) if k % 2 else 0.0, 233.0, most=9)
    for at, name in ((0.0, "Bb3"), (0.075, "A3")):
        n = count(0.1)
        tone = mul(wavetable(n, table(knock), hz(name)), env_perc(n, 0.002, 0.025))
        mix(x, lowpass1(tone, 1500.0), at, 0.7)
        mix(x, burst(0.01, rng, "bp", 900.0, 1.5, 0.0005, 0.003), at, 0.12)
    return x


def snd_perk_unlock_break(rng):
    """A seal cracking, a scatter of shards, then two bells ringing free."""
    x = silence(0.25)
    mix(x, burst(0.03, rng, "bp", 3000.0, 0.8, 0.0003, 0.006), 0.0, 0.6)
    mix(x, burst(0.03, rng, "bp", 2200.0, 0.9, 0.0003, 0.006), 0.012, 0.45)
    mix(x, thump(0.08, 200.0, 130.0, 0.01, 0.025), 0.0, 0.4)
    n = count(0.12)
    shards = [0.0] * n
    for f in (2637.0, 3951.0, 5588.0):
        shards = add(shards, mul(sine(n, f * (1 + rng.uniform(-0.01, 0.01))), env_perc(n, 0.0005, 0.035)))
    mix(x, shards, 0.004, 0.12)
    mix(x, fm_bell(hz("D6"), 0.19, ratio=2.0, index=1.0, tau=0.045), 0.06, 0.4)
    mix(x, fm_bell(hz("A6"), 0.145, ratio=2.0, index=0.8, tau=0.038), 0.105, 0.38)
    return x


# ---------------------------------------------------------------------------------------------
# Battle sounds


def snd_tap_bolt(rng):
    """The wizard's bolt: a crackling FM zap that dives in pitch onto a thump."""
    x = silence(0.4)
    n = count(0.4)
    # The bolt itself: a clangorous FM tone diving from a hiss to a growl.
    carrier = phases(n, glide(n, 1500.0, 160.0, 0.06))
    mod = phases(n, glide(n, 1500.0 * 1.41, 160.0 * 1.41, 0.06))
    depth = glide(n, 5.0, 1.0, 0.1)
    zap = [math.sin(c + d * math.sin(m)) for c, d, m in zip(carrier, depth, mod)]
    mix(x, lowpass1(mul(zap, env_perc(n, 0.002, 0.07)), 7000.0), 0.0, 0.45)
    # Crackle: sparse sparks that thin out as the charge spends itself.
    sparks = [0.0] * n
    gate = 0.0
    for i in range(n):
        if i % 40 == 0:
            gate = 1.0 if rng.random() < 0.75 * math.exp(-i / (0.12 * RATE)) else 0.0
        sparks[i] = gate * (2.0 * rng.random() - 1.0)
    sparks = mul(highpass1(sparks, 2500.0), env_perc(n, 0.001, 0.12))
    mix(x, lowpass1(sparks, 9000.0), 0.0, 0.35)
    mix(x, thump(0.3, 120.0, 55.0, 0.025, 0.07), 0.005, 0.6)
    mix(x, fm_bell(hz("A6"), 0.3, ratio=3.5, index=0.8, tau=0.08), 0.01, 0.08)
    return x


def snd_hit_sword(rng):
    """A blade's swish, the impact, and a short ring of steel."""
    x = silence(0.28)
    n = count(0.07)
    mix(x, mul(biquad(noise(n, rng), "bp", sweep(n, 1200.0, 3500.0), 1.5), env_window(n)), 0.0, 0.35)
    mix(x, thump(0.2, 140.0, 80.0, 0.015, 0.035), 0.035, 0.7)
    mix(x, burst(0.1, rng, "lp", 2000.0, 0.7, 0.0005, 0.02), 0.035, 0.4)
    n = count(0.24)
    ring = [0.0] * n
    for f, g in ((2100.0, 0.12), (2106.0, 0.08), (3240.0, 0.08), (4700.0, 0.05), (6130.0, 0.03)):
        ring = add(ring, sine(n, f, rng.random() * TAU), g)
    mix(x, mul(ring, env_perc(n, 0.001, 0.07)), 0.035, 1.0)
    return x


def snd_hit_blunt(rng):
    """A club landing: a deep thud, a wooden knock and a smack."""
    x = silence(0.28)
    mix(x, thump(0.28, 220.0, 75.0, 0.02, 0.06), 0.0, 0.6)
    mix(x, burst(0.15, rng, "lp", 700.0, 0.7, 0.0008, 0.04), 0.0, 0.55)
    mix(x, burst(0.2, rng, "bp", 420.0, 6.0, 0.0005, 0.05), 0.0, 2.0)
    mix(x, burst(0.03, rng, "hp", 1500.0, 0.7, 0.0003, 0.008), 0.0, 0.2)
    mix(x, burst(0.06, rng, "bp", 1200.0, 1.5, 0.0003, 0.015), 0.0, 0.6)  # the smack small speakers keep
    return x


def snd_arrow_shot(rng):
    """A bowstring's twang and the arrow's whoosh as it leaves."""
    x = silence(0.32)
    n = count(0.32)
    string = pluck(hz("E3"), 0.32, rng, t60=0.3, bright=0.45, position=0.25, attack=0.0005)
    mix(x, mul(string, env_perc(n, 0.0005, 0.06)), 0.0, 0.5)
    n = count(0.29)
    air = biquad(noise(n, rng), "bp", sweep(n, 1800.0, 1150.0), 1.4)
    mix(x, mul(air, mul(env_swell(n, 0.05, 0.22), env_perc(n, 0.0, 0.12, hold=0.04))), 0.012, 0.75)
    return x


def snd_arrow_hit(rng):
    """An arrow biting into wood and hide, its shaft still quivering."""
    x = silence(0.25)
    mix(x, thump(0.2, 260.0, 130.0, 0.012, 0.03), 0.0, 0.7)
    mix(x, burst(0.02, rng, "bp", 2500.0, 1.0, 0.0003, 0.005), 0.0, 0.5)
    mix(x, burst(0.15, rng, "bp", 700.0, 4.0, 0.0005, 0.035), 0.0, 0.6)
    mix(x, burst(0.08, rng, "bp", 1100.0, 5.0, 0.0005, 0.02), 0.0, 0.4)
    n = count(0.24)
    flutter = [0.6 + 0.4 * math.sin(TAU * 28.0 * i / RATE) for i in range(n)]
    wobble = mul(sine(n, 340.0), flutter)
    mix(x, mul(wobble, env_perc(n, 0.003, 0.07)), 0.005, 0.18)
    return x


def snd_crit(rng):
    """A heavier blow with a bright metallic ring on top: the critical hit."""
    x = silence(0.55)
    n = count(0.08)
    mix(x, mul(sine(n, sweep(n, 600.0, 1800.0)), env_window(n)), 0.0, 0.12)
    mix(x, thump(0.45, 180.0, 55.0, 0.02, 0.09), 0.0, 0.9)
    mix(x, burst(0.06, rng, "bp", 3000.0, 0.8, 0.0003, 0.015), 0.0, 0.5)
    mix(x, burst(0.25, rng, "lp", 1000.0, 0.7, 0.0005, 0.06), 0.0, 0.4)
    mix(x, fm_bell(hz("E6"), 0.5, ratio=1.41, index=2.0, tau=0.2, index_tau=0.06), 0.004, 0.25)
    mix(x, fm_bell(hz("B6"), 0.5, ratio=1.41, index=1.5, tau=0.16, index_tau=0.05), 0.004, 0.15)
    return with_reverb(x, 0.25, size=0.4, tail=0.2)


def snd_enemy_death(rng):
    """A cartoon poof of smoke, a falling bloop and a few sparks of loot."""
    x = silence(0.5)
    n = count(0.4)
    poof = mul(biquad(noise(n, rng), "lp", sweep(n, 3000.0, 400.0), 0.8), env_perc(n, 0.01, 0.12))
    mix(x, poof, 0.0, 0.5)
    n = count(0.4)
    f = glide(n, 520.0, 140.0, 0.11)
    ph = phases(n, f)
    bloop = [math.sin(p) + 0.25 * math.sin(2 * p) for p in ph]
    mix(x, mul(bloop, env_perc(n, 0.005, 0.11)), 0.0, 0.45)
    for _ in range(3):
        m = count(0.12)
        grain = mul(sine(m, rng.uniform(2500.0, 5000.0)), env_perc(m, 0.001, 0.035))
        mix(x, grain, rng.uniform(0.08, 0.2), 0.06)
    return x


def snd_hero_death(rng):
    """A soft fall and a sigh down the D minor triad, kind rather than grim."""
    x = silence(1.5)
    mix(x, thump(0.3, 120.0, 60.0, 0.03, 0.08), 0.0, 0.5)
    mix(x, burst(0.2, rng, "lp", 500.0, 0.7, 0.002, 0.05), 0.0, 0.25)
    for at, name, tau in ((0.0, "A4", 0.3), (0.22, "F4", 0.3), (0.44, "D4", 0.4)):
        sigh = fm_bell(hz(name), 1.5 - at, ratio=1.0, index=1.2, tau=tau, index_tau=0.15, attack=0.01)
        mix(x, sigh, at, 0.4)
    n = count(0.9)
    hum = [math.sin(p) + 0.2 * math.sin(2 * p) for p in phases(n, hz("D3"))]
    mix(x, mul(hum, env_swell(n, 0.3, 0.5)), 0.2, 0.12)
    return with_reverb(x, 0.3, size=0.6, tail=0.3)


def snd_revive(rng):
    """Light gathering: a rising shimmer and a D major arpeggio that blooms into a chord."""
    x = silence(1.1)
    n = count(0.7)
    rise = mul(biquad(noise(n, rng), "bp", sweep(n, 400.0, 4000.0), 2.0), env_window(n))
    mix(x, rise, 0.0, 0.15)
    for i, name in enumerate(("D5", "F#5", "A5", "D6")):
        mix(x, fm_bell(hz(name), 0.8, ratio=2.0, index=1.0, tau=0.25), 0.09 * i, 0.35)
        mix(x, fm_bell(hz(name) * 2, 0.5, ratio=3.5, index=0.6, tau=0.12), 0.09 * i + 0.005, 0.06)
    for name in ("D6", "F#6", "A6"):
        mix(x, fm_bell(hz(name), 0.7, ratio=2.0, index=0.5, tau=0.3, attack=0.05), 0.4, 0.13)
    for name in ("D4", "A4", "D5"):
        n = count(1.0)
        mix(x, mul(sine(n, hz(name)), env_swell(n, 0.35, 0.55)), 0.0, 0.08)
    return with_reverb(x, 0.3, size=0.65, tail=0.35)


def taiko(rng, seconds: float = 0.7) -> list[float]:
    out = thump(seconds, 95.0, 48.0, 0.03, 0.25)
    mix(out, burst(0.12, rng, "lp", 300.0, 0.7, 0.001, 0.04), 0.0, 0.5)
    mix(out, burst(0.02, rng, "bp", 1200.0, 1.0, 0.0003, 0.004), 0.0, 0.15)
    return out


def snd_boss_appear(rng):
    """War drums and a low horn call: dramatic, but still a cartoon."""
    x = silence(2.2)
    for at, g in ((0.0, 0.55), (0.3, 0.65), (0.6, 1.0)):
        mix(x, taiko(rng), at, g)
    # The horn call, doubled an octave up so that a phone's small speaker still carries it.
    for octave, gain, index in ((1.0, 1.0, 3.2), (2.0, 0.35, 2.4)):
        mix(x, brass(hz("D3") * octave, 0.6, attack=0.12, release=0.2, index=index), 0.6, 0.32 * gain)
        mix(x, brass(hz("F3") * octave, 0.35, attack=0.06, release=0.15, index=index), 1.2, 0.3 * gain)
        mix(x, brass(hz("D3") * octave, 0.5, attack=0.06, release=0.4, index=index), 1.4, 0.34 * gain)
    mix(x, brass(hz("D2"), 1.1, attack=0.2, release=0.4, index=2.0), 0.6, 0.25)
    mix(x, brass(hz("A2"), 1.1, attack=0.2, release=0.4, index=2.0), 0.6, 0.18)
    n = count(2.0)
    rumble = mul(lowpass1(lowpass1(noise(n, rng), 120.0), 120.0), env_swell(n, 0.5, 0.8))
    mix(x, rumble, 0.1, 3.0)
    y = with_reverb(x, 0.35, size=0.75, tail=0.5)
    return mul(y, env_swell(len(y), 0.0005, 0.5))


def snd_stage_complete(rng):
    """A short brass fanfare up the D major triad, landing on a held chord with bells."""
    x = silence(1.7)
    for i, name in enumerate(("D4", "F#4", "A4")):
        mix(x, brass(hz(name), 0.12, attack=0.02, release=0.06, index=2.0), 0.15 * i, 0.4)
    held = 0.45
    mix(x, brass(hz("D5"), 0.85, attack=0.03, release=0.3, index=2.2), held, 0.42)
    mix(x, brass(hz("A4"), 0.85, attack=0.05, release=0.3, index=1.8), held, 0.28)
    mix(x, brass(hz("F#4"), 0.85, attack=0.05, release=0.3, index=1.8), held, 0.25)
    mix(x, thump(0.6, hz("D2") * 1.5, hz("D2"), 0.02, 0.3), held, 0.6)
    mix(x, burst(0.9, rng, "hp", 6000.0, 0.7, 0.004, 0.35), held, 0.1)
    for i, name in enumerate(("D6", "F#6", "A6", "D7")):
        mix(x, fm_bell(hz(name), 0.7, ratio=2.0, index=0.8, tau=0.22), held + 0.06 * i, 0.16)
    return with_reverb(x, 0.3, size=0.65, tail=0.35)


def chime(freq: float, seconds: float, tau: float) -> list[float]:
    """A coin's ring: a harmonic tone with one slightly stretched partial for a metal edge."""
    n = count(seconds)
    ph = phases(n, freq)
    tone = [math.sin(p) + 0.3 * math.sin(2 * p) + 0.15 * math.sin(3.01 * p) for p in ph]
    return mul(tone, env_perc(n, 0.001, tau))


def snd_coin_collect(rng):
    """The coin: a bright B5 then E6, each with a tick of metal."""
    x = silence(0.32)
    n = count(0.07)
    first = mul(chime(hz("B5"), 0.07, 0.04), env_swell(n, 0.0, 0.015))
    mix(x, first, 0.0, 0.4)
    mix(x, chime(hz("E6"), 0.255, 0.06), 0.065, 0.5)
    n = count(0.06)
    tick = add(sine(n, 4200.0), sine(n, 6300.0), 0.7)
    mix(x, mul(tick, env_perc(n, 0.0005, 0.012)), 0.0, 0.08)
    mix(x, mul(tick, env_perc(n, 0.0005, 0.012)), 0.065, 0.08)
    return x


def snd_gem_collect(rng):
    """A glassy A major arpeggio, each note doubled a few hertz apart so it shimmers."""
    x = silence(0.7)
    for i, (name, g) in enumerate((("A5", 0.35), ("C#6", 0.32), ("E6", 0.3), ("A6", 0.28))):
        at = 0.04 * i
        f = hz(name)
        mix(x, fm_bell(f, 0.7 - at, ratio=7.0, index=0.6, tau=0.13), at, g)
        mix(x, fm_bell(f + 3.0, 0.7 - at, ratio=7.0, index=0.4, tau=0.11), at + 0.002, g * 0.5)
    return x


def snd_mana_collect(rng):
    """A rising, slightly wavering glide with breath in it, and a bell at the top."""
    x = silence(0.52)
    n = count(0.45)
    f = glide(n, 440.0, 880.0, 0.06)
    wob = [1.0 + 0.006 * math.sin(TAU * 7.0 * i / RATE) for i in range(n)]
    f = mul(f, wob)
    ph1 = phases(n, f)
    ph2 = phases(n, scale(f, 1.005))
    ph3 = phases(n, scale(f, 1.5))
    tone = [math.sin(a) + math.sin(b) + 0.3 * math.sin(c) for a, b, c in zip(ph1, ph2, ph3)]
    mix(x, mul(tone, env_perc(n, 0.03, 0.13, hold=0.06)), 0.0, 0.22)
    air = mul(biquad(noise(n, rng), "bp", scale(f, 2.0), 3.0), env_perc(n, 0.04, 0.12, hold=0.04))
    mix(x, air, 0.0, 0.12)
    mix(x, fm_bell(hz("A6"), 0.32, ratio=3.5, index=0.7, tau=0.1), 0.2, 0.22)
    return x


def sparkles(dst: list[float], rng: random.Random, start: float, span: float, grains: int,
             notes: tuple[str, ...], gain: float) -> None:
    """Tiny bell grains scattered over a span, thicker at its start, like glitter settling."""
    for _ in range(grains):
        at = start + span * rng.random() ** 1.6
        n = count(rng.uniform(0.08, 0.14))
        f = hz(rng.choice(notes)) * (1.0 + rng.uniform(-0.003, 0.003))
        grain = mul(sine(n, f, rng.random() * TAU), env_perc(n, 0.001, rng.uniform(0.03, 0.055)))
        mix(dst, grain, at, gain * rng.uniform(0.5, 1.0))


def snd_dust_collect(rng):
    """A handful of glitter: tiny high grains over a soft hiss."""
    x = silence(0.45)
    sparkles(x, rng, 0.0, 0.3, 14, ("D7", "E7", "F#7", "A7", "B7"), 0.25)
    mix(x, burst(0.4, rng, "hp", 6000.0, 0.7, 0.01, 0.12), 0.0, 0.12)
    n = count(0.3)
    mix(x, mul(sine(n, sweep(n, 700.0, 1100.0)), env_perc(n, 0.01, 0.08)), 0.0, 0.2)
    return x


def snd_skill_cast(rng):
    """A charge that rises in pitch and brightness, released as a bell chord and a thump."""
    x = silence(0.75)
    charge = 0.42
    n = count(charge)
    rise = [(i / n) ** 2 for i in range(n)]
    mix(x, mul(biquad(noise(n, rng), "bp", sweep(n, 300.0, 3000.0), 2.0), rise), 0.0, 0.3)
    f = sweep(n, 220.0, 880.0)
    pc = phases(n, f)
    pm = phases(n, scale(f, 2.0))
    tone = [r * math.sin(c + (1.0 + 2.0 * r) * math.sin(m)) for r, c, m in zip(rise, pc, pm)]
    mix(x, tone, 0.0, 0.28)
    for name in ("D5", "A5", "D6"):
        mix(x, fm_bell(hz(name), 0.33, ratio=3.5, index=2.0, tau=0.12), charge, 0.2)
    mix(x, thump(0.25, 100.0, 50.0, 0.02, 0.08), charge, 0.5)
    mix(x, burst(0.25, rng, "hp", 2500.0, 0.7, 0.001, 0.06), charge, 0.2)
    return with_reverb(x, 0.3, size=0.55, tail=0.3)


def creak(seconds: float, rng: random.Random) -> list[float]:
    """Wood straining: stick-slip clicks at a wandering rate through two wooden resonances."""
    n = count(seconds)
    pulses = [0.0] * n
    t = 0.0
    while True:
        i = int(t * RATE)
        if i >= n:
            break
        pulses[i] = 1.0
        rate = 55.0 + 35.0 * math.sin(math.pi * t / seconds) + rng.uniform(-8.0, 8.0)
        t += 1.0 / rate
    body = add(biquad(pulses, "bp", 600.0, 3.0), biquad(pulses, "bp", 1400.0, 4.0), 0.6)
    return mul(body, env_swell(n, 0.05, 0.1))


def snd_chest_open(rng):
    """The latch, the creaking lid, and a sparkling run of bells as the treasure shows."""
    x = silence(1.5)
    mix(x, thump(0.15, 200.0, 90.0, 0.01, 0.03), 0.0, 0.5)
    mix(x, burst(0.02, rng, "bp", 2000.0, 1.0, 0.0003, 0.005), 0.0, 0.3)
    mix(x, creak(0.38, rng), 0.05, 6.0)
    lid = 0.44
    mix(x, thump(0.2, 150.0, 70.0, 0.015, 0.05), lid, 0.45)
    reveal = lid + 0.05
    for i, name in enumerate(("A5", "D6", "F#6", "A6", "D7")):
        mix(x, fm_bell(hz(name), 0.45, ratio=2.0, index=0.9, tau=0.16), reveal + 0.04 * i, 0.22)
    for name in ("D6", "F#6", "A6"):
        mix(x, fm_bell(hz(name), 0.8, ratio=2.0, index=0.4, tau=0.3, attack=0.03), reveal + 0.2, 0.12)
    sparkles(x, rng, reveal + 0.1, 0.6, 20, ("D7", "E7", "F#7", "A7"), 0.08)
    return with_reverb(x, 0.3, size=0.6, tail=0.3)


def snd_level_up(rng):
    """A fast harp run up the pentatonic scale, crowned by bells and glitter."""
    x = silence(1.05)
    run = ("D5", "E5", "F#5", "A5", "B5", "D6", "E6", "F#6")
    for i, name in enumerate(run):
        at = 0.035 * i
        mix(x, pluck(hz(name), 0.6, rng, t60=0.8, bright=0.55), at, 0.3)
        mix(x, fm_bell(hz(name), 0.4, ratio=2.0, index=0.6, tau=0.1), at, 0.08)
    top = 0.035 * len(run)
    for name in ("D6", "A6", "D7"):
        mix(x, fm_bell(hz(name), 0.75, ratio=2.0, index=0.8, tau=0.28), top, 0.16)
    sparkles(x, rng, top, 0.45, 12, ("D7", "F#7", "A7"), 0.07)
    return with_reverb(x, 0.28, size=0.6, tail=0.3)


def formants(src: list[float], bands: tuple[tuple[float, float, float], ...]) -> list[float]:
    out = [0.0] * len(src)
    for f, q, g in bands:
        out = add(out, biquad(src, "bp", f, q), g)
    return out


def snd_goblin_laugh(rng):
    """A cheeky "heh-heh-heh-hee!": a small throat, a high voice and quick syllables."""
    x = silence(1.0)
    heh = ((660.0, 5.0, 1.0), (2300.0, 8.0, 1.6), (3150.0, 10.0, 0.8))
    hee = ((400.0, 5.0, 1.0), (2900.0, 9.0, 1.8), (3700.0, 10.0, 0.7))
    # Five quick falling "heh"s with a breath of silence between them, then a rising squeal.
    syllables = [(0.125 * i, 0.06, 640.0 - 30.0 * i, 0.88, heh) for i in range(5)]
    syllables.append((0.64, 0.16, 700.0, 1.12, hee))
    for at, voiced, pitch, bend, vowel in syllables:
        aspirate = 0.025
        n = count(aspirate + voiced + 0.025)
        start = count(aspirate)
        f = [0.0] * n
        for i in range(n):
            t = max(0.0, (i - start) / max(1, n - start))
            f[i] = pitch * (1.0 + (bend - 1.0) * t) * (1.0 + 0.02 * math.sin(TAU * 9.0 * i / RATE))
        f = [v * (1.0 + 0.01 * rng.uniform(-1, 1)) for v in f]
        source = wavetable(n, table(harmonics(lambda k: k ** -1.2, pitch * bend, most=24)), f)
        voice_env = [0.0] * n
        tail = count(0.025)
        for i in range(start, n):
            rise = min(1.0, (i - start) / count(0.012))
            fall = min(1.0, (n - 1 - i) / tail)
            voice_env[i] = rise * (0.5 - 0.5 * math.cos(math.pi * fall))
        breath = noise(n, rng)
        h_env = [0.0] * n
        for i in range(n):
            h_env[i] = math.sin(math.pi * min(1.0, i / (2 * start))) ** 2 if i < 2 * start else 0.0
        src = [v * e + b * (0.45 * h + 0.05 * e) for v, e, b, h in zip(source, voice_env, breath, h_env)]
        mix(x, formants(src, vowel), at, 0.6)
    return x


def snd_dragon_roar(rng):
    """A huge throat: a rough low voice, heavy breath and a growling flutter, in a big hall."""
    dur = 2.2
    n = count(dur)
    peak_at = 0.9
    f0 = [0.0] * n
    for i in range(n):
        t = i / RATE
        if t < peak_at:
            arc = math.sin(0.5 * math.pi * t / peak_at)
        else:
            arc = math.cos(0.5 * math.pi * min(1.0, (t - peak_at) / (1.9 - peak_at)))
        f0[i] = 62.0 + 38.0 * arc
    wander = lowpass1(lowpass1(noise(n, rng), 12.0), 12.0)
    top = max(abs(v) for v in wander)
    f = [a * (1.0 + 0.08 * w / top) for a, w in zip(f0, wander)]
    saw = wavetable(n, table(harmonics(lambda k: 1.0 / k, 100.0, most=70)), f)
    sub = sine(n, scale(f, 0.5))
    growl = phases(n, 31.0)
    flutter = [1.0 + 0.45 * math.sin(g + 0.3 * math.sin(TAU * 7.0 * i / RATE)) for i, g in enumerate(growl)]
    breath = lowpass1(noise(n, rng), 3000.0)
    src = [(s + 0.35 * b) * fl + 0.9 * br for s, b, fl, br in zip(saw, sub, flutter, breath)]
    throat = formants(src, ((420.0, 4.0, 1.0), (700.0, 5.0, 1.0), (1500.0, 6.0, 0.6), (2500.0, 4.0, 0.25)))
    body = lowpass1(lowpass1(src, 300.0), 300.0)
    y = soft_clip(add(throat, body, 0.35), 1.8)
    env = [0.0] * n
    for i in range(n):
        t = i / RATE
        if t < 0.3:
            env[i] = 0.5 - 0.5 * math.cos(math.pi * t / 0.3)
        elif t < 1.2:
            env[i] = 1.0
        else:
            env[i] = 0.5 + 0.5 * math.cos(math.pi * min(1.0, (t - 1.2) / 0.9))
    y = mul(y, env)
    mix(y, mul(sine(n, 42.0), env), 0.0, 0.3)
    return with_reverb(y, 0.3, size=0.75, tail=0.4)


# ---------------------------------------------------------------------------------------------
# Music


CHORD_TONES = {
    "G": ("G", "B", "D"), "Em": ("E", "G", "B"), "C": ("C", "E", "G"), "D": ("D", "F#", "A"),
    "Bm": ("B", "D", "F#"), "A": ("A", "C#", "E"),
}


def parse_bars(bars: list[str], beats_per_bar: float) -> list[tuple[float, float, str]]:
    """Turns "A4:1 D5:.5 -:.5" bars into (beat, length in beats, note) events; "-" rests."""
    events = []
    for b, text in enumerate(bars):
        beat = 0.0
        for item in text.split():
            name, length = item.split(":")
            if name != "-":
                events.append((b * beats_per_bar + beat, float(length), name))
            beat += float(length)
        if abs(beat - beats_per_bar) > 1e-9:
            raise ValueError(f"bar {b + 1} holds {beat} beats, not {beats_per_bar}")
    return events


class Cache:
    """Renders each distinct note once; a loop repeats its notes many times."""

    def __init__(self) -> None:
        self._notes: dict[tuple, list[float]] = {}

    def get(self, key: tuple, make) -> list[float]:
        if key not in self._notes:
            self._notes[key] = make()
        return self._notes[key]


def loop_process(x: list[float], prime: float, fn) -> list[float]:
    """Runs a filter with memory over a loop as it will be heard: warmed up on the loop's own end."""
    p = min(len(x), count(prime))
    return fn(x[-p:] + x)[p:]


def kick(rng) -> list[float]:
    out = thump(0.45, 150.0, 52.0, 0.03, 0.16)
    mix(out, burst(0.01, rng, "lp", 3000.0, 0.7, 0.0002, 0.002), 0.0, 0.2)
    return out


def slap(rng) -> list[float]:
    """A tabor: a taut frame drum with a rattle of snare gut."""
    out = thump(0.3, 230.0, 180.0, 0.01, 0.045)
    out = scale(out, 0.5)
    mix(out, burst(0.3, rng, "bp", 1800.0, 0.7, 0.0005, 0.06), 0.0, 0.6)
    mix(out, burst(0.3, rng, "hp", 4000.0, 0.7, 0.001, 0.1), 0.0, 0.15)
    return out


def tambourine(rng) -> list[float]:
    n = count(0.2)
    hiss = biquad(noise(n, rng), "hp", 7000.0, 0.7)
    jingle = [0.0] * n
    for f in (5300.0, 6700.0, 8100.0, 9400.0):
        jingle = add(jingle, sine(n, f * rng.uniform(0.99, 1.01), rng.random() * TAU), 0.12)
    am = [1.0 + 0.5 * math.sin(TAU * 35.0 * i / RATE) for i in range(n)]
    return add(mul(hiss, env_perc(n, 0.001, 0.045)), mul(mul(jingle, am), env_perc(n, 0.002, 0.07)))


def render_battle_music() -> list[list[float]]:
    rng = random.Random("brindlemark:music_battle")
    beat = 0.5  # 120 beats a minute, sixteen bars of four: 32 seconds exactly
    bar = 4 * beat
    chords = ["D", "G", "Em", "A", "D", "G", "A", "D", "Bm", "G", "D", "A", "Bm", "G", "Em", "A"]
    melody = parse_bars([
        "A4:1 D5:.5 E5:.5 F#5:1 A5:1", "B5:1.5 A5:.5 G5:1 D5:1",
        "E5:.5 F#5:.5 G5:1 B4:1 E5:1", "C#5:1 E5:1 A5:2",
        "F#5:1 A5:.5 F#5:.5 D5:1 F#5:1", "G5:1 B5:.5 A5:.5 G5:1 B5:1",
        "A5:1.5 G5:.5 F#5:1 E5:1", "D5:2 F#5:.5 E5:.5 D5:.5 C#5:.5",
        "F#5:1.5 E5:.5 D5:1 B4:1", "D5:1 G5:1 B5:1.5 A5:.5",
        "A5:1 F#5:1 D5:1 F#5:1", "E5:1.5 F#5:.5 E5:1 C#5:1",
        "D5:.5 E5:.5 F#5:1 B5:1 A5:1", "G5:1 F#5:.5 G5:.5 B5:1 D6:1",
        "B5:1 G5:1 E5:1 G5:1", "A5:1.5 G5:.5 F#5:.5 E5:.5 C#5:1",
    ], 4)
    lute_voicing = {"D": ("D4", "A4", "D5", "F#5"), "G": ("G3", "D4", "G4", "B4"),
                    "Em": ("E4", "G4", "B4", "E5"), "A": ("A3", "E4", "A4", "C#5"),
                    "Bm": ("B3", "F#4", "B4", "D5")}
    bass_notes = {"D": ("D2", "A2", "D3"), "G": ("G2", "D3", "G3"), "Em": ("E2", "B2", "E3"),
                  "A": ("A2", "E3", "A3"), "Bm": ("B2", "F#3", "B3")}
    pad_voicing = {"D": ("A3", "D4", "F#4"), "G": ("B3", "D4", "G4"), "Em": ("B3", "E4", "G4"),
                   "A": ("A3", "C#4", "E4"), "Bm": ("B3", "D4", "F#4")}
    bell_voicing = {"Bm": ("D6", "F#6"), "G": ("B5", "D6"), "D": ("F#6", "A6"), "A": ("C#6", "E6"),
                    "Em": ("G5", "B5")}

    total = count(bar * len(chords))
    buses = {name: [0.0] * total for name in ("drums", "bass", "lute", "lead", "pad", "bells")}
    cache = Cache()

    def place(bus: str, sound: list[float], at_beat: float, gain: float, jitter: float = 0.0) -> None:
        offset = rng.uniform(-jitter, jitter) if jitter else 0.0
        mix_wrap(buses[bus], sound, count(at_beat * beat + offset), gain)

    drum_kit = {"kick": kick(rng), "slap": slap(rng), "tamb": [tambourine(rng) for _ in range(3)]}
    crash = burst(1.6, rng, "hp", 5000.0, 0.7, 0.003, 0.6)
    for b, chord in enumerate(chords):
        base = 4 * b
        fill = b in (7, 15)
        for k in (0, 2) if not fill else (0, 2, 2.5):
            place("drums", drum_kit["kick"], base + k, 0.9 if k == 0 else 0.75, 0.002)
        if b % 2 == 1 and not fill:
            place("drums", drum_kit["kick"], base + 3.5, 0.45, 0.002)
        for k in (1, 3) if not fill else (1, 3, 3.25, 3.5, 3.75):
            g = 0.5 if k < 3.25 else 0.22 + 0.08 * (k - 3.25) * 4
            place("drums", drum_kit["slap"], base + k, g, 0.003)
        for e in range(8):
            g = 0.16 if e % 2 else 0.09
            place("drums", rng.choice(drum_kit["tamb"]), base + 0.5 * e, g * rng.uniform(0.85, 1.1), 0.004)
        if b in (0, 8):
            place("drums", crash, base, 0.07)

        for k, which, length in ((0, 0, 0.9), (1, 1, 0.45), (1.5, 0, 0.45), (2, 0, 0.9), (3, 1, 0.45),
                                 (3.5, 2, 0.45)):
            name = bass_notes[chord][which]
            note = cache.get(("bass", name, length), lambda: bass_note(hz(name), length * beat, rng))
            place("bass", note, base + k, 0.55 if k in (0, 2) else 0.42, 0.002)

        voicing = lute_voicing[chord]
        for e, which in enumerate((0, 1, 2, 3, 2, 1, 2, 3)):
            name = voicing[which]
            variant = rng.randrange(3)
            note = cache.get(("lute", name, variant),
                             lambda: pluck(hz(name), 0.9, rng, t60=0.55, bright=0.4, position=0.22))
            accent = 1.0 if e in (0, 4) else 0.7
            place("lute", note, base + 0.5 * e, 0.7 * accent * rng.uniform(0.9, 1.05), 0.004)

        for name in pad_voicing[chord]:
            for cents, phase in ((-5.0, 0.0), (5.0, 0.37)):
                note = cache.get(("pad", name, cents),
                                 lambda: pad_voice(hz(name), bar - 0.1, cents, 0.3, 0.5, phase))
                place("pad", note, base, 0.05)

        if b >= 8:
            for i, name in enumerate(bell_voicing[chord]):
                note = cache.get(("bell", name),
                                 lambda: fm_bell(hz(name), 2.0, ratio=3.5, index=1.2, tau=0.45))
                place("bells", note, base + 0.06 * i, 0.16)

    for at, length, name in melody:
        gate = length * beat * 0.9
        note = cache.get(("lead", name, length), lambda: whistle(hz(name), gate, rng, release=0.07))
        place("lead", note, at, 0.22)

    buses["lead"] = loop_process(buses["lead"], 0.05, lambda v: lowpass1(v, 6000.0))
    send = [0.0] * total
    for bus, amount in (("lute", 0.4), ("lead", 0.45), ("pad", 0.6), ("bells", 0.9), ("drums", 0.12)):
        send = add(send, buses[bus], amount)
    wet = loop_process(send, 3.0, lambda v: reverb(v, size=0.55, damp=0.45, combs=6))
    out = [0.0] * total
    for bus in buses.values():
        out = add(out, bus)
    out = add(out, wet, 0.9)
    return master_loop([out], push=1.4, knee=0.6)


def bass_note(freq: float, seconds: float, rng: random.Random) -> list[float]:
    """A plucked gut bass: a dark string with a sine under it for weight, damped by the hand."""
    n = count(seconds + 0.08)
    string = pluck(freq, seconds + 0.08, rng, t60=0.9, bright=0.25, position=0.3)
    body = mul(sine(n, freq), env_perc(n, 0.004, 0.25))
    stop = env_swell(n, 0.0, 0.08)
    return mul(add(string, body, 0.6), stop)


def render_loading_music() -> list[list[float]]:
    rng = random.Random("brindlemark:music_loading")
    beat = 60.0 / 72.0  # a slow waltz: eight bars of three at 72 beats a minute, 20 seconds
    bar = 3 * beat
    chords = ["G", "Em", "C", "D", "G", "Bm", "C", "D"]
    melody = parse_bars([
        "B4:1 D5:2", "E5:1.5 D5:.5 B4:1", "C5:1 E5:1 G5:1", "F#5:2 E5:.5 D5:.5",
        "D5:1 G5:2", "F#5:1.5 E5:.5 D5:1", "E5:1 C5:1 E5:1", "D5:2.5 A4:.5",
    ], 3)
    harp_voicing = {"G": ("G3", "D4", "G4", "B4"), "Em": ("E3", "B3", "E4", "G4"),
                    "C": ("C3", "G3", "C4", "E4"), "D": ("D3", "A3", "D4", "F#4"),
                    "Bm": ("B2", "F#3", "B3", "D4")}
    pad_voicing = {"G": ("G3", "B3", "D4"), "Em": ("G3", "B3", "E4"), "C": ("G3", "C4", "E4"),
                   "D": ("F#3", "A3", "D4"), "Bm": ("F#3", "B3", "D4")}
    roots = {"G": "G2", "Em": "E2", "C": "C2", "D": "D2", "Bm": "B1"}

    total = count(bar * len(chords))
    parts = {name: ([0.0] * total, [0.0] * total) for name in ("harp", "bass", "pad", "bells", "flute")}
    send = [0.0] * total
    cache = Cache()

    def place(part: str, sound: list[float], at_beat: float, gain: float, pan: float, reverb_send: float,
              jitter: float = 0.0) -> None:
        start = count(at_beat * beat + (rng.uniform(-jitter, jitter) if jitter else 0.0))
        angle = (pan + 1.0) * math.pi / 4.0
        left, right = parts[part]
        mix_wrap(left, sound, start, gain * math.cos(angle))
        mix_wrap(right, sound, start, gain * math.sin(angle))
        mix_wrap(send, sound, start, gain * reverb_send)

    for b, chord in enumerate(chords):
        base = 3 * b
        voicing = harp_voicing[chord]
        for e, which in enumerate((0, 1, 2, 3, 2, 1)):
            name = voicing[which]
            variant = rng.randrange(2)
            note = cache.get(("harp", name, variant),
                             lambda: pluck(hz(name), 2.6, rng, t60=2.2, bright=0.42, position=0.15))
            accent = 1.0 if e == 0 else 0.75
            pan = -0.35 + 0.2 * which  # low strings a little left, high a little right
            place("harp", note, base + 0.5 * e, 0.9 * accent * rng.uniform(0.92, 1.04), pan, 0.5, 0.006)

        root = roots[chord]
        note = cache.get(("bass", root), lambda: soft_bass(hz(root), 2.3))
        place("bass", note, base, 0.22, 0.0, 0.1)

        for name in pad_voicing[chord]:
            for cents, pan, phase in ((-6.0, -0.7, 0.0), (6.0, 0.7, 0.41)):
                note = cache.get(("pad", name, cents),
                                 lambda: pad_voice(hz(name), bar - 0.2, cents, 0.6, 0.8, phase))
                place("pad", note, base, 0.07, pan, 0.7)

        if b % 2 == 1:
            name = CHORD_TONES[chord][2] + "6"
            note = cache.get(("bell", name), lambda: fm_bell(hz(name), 3.0, ratio=3.5, index=0.8, tau=0.6))
            place("bells", note, base + 1.5, 0.2, 0.45 if b % 4 == 1 else -0.45, 1.0)

    for at, length, name in melody:
        gate = length * beat * 0.94
        note = cache.get(("flute", name, length),
                         lambda: whistle(hz(name), gate, rng, attack=0.09, release=0.25, vibrato=0.005,
                                         breath=0.05, chiff=0.05, amps=(1.0, 0.18, 0.05)))
        place("flute", note, at, 0.26, 0.1, 0.6)

    wet_l = loop_process(send, 4.0, lambda v: reverb(v, size=0.8, damp=0.4, combs=6))
    wet_r = loop_process(send, 4.0, lambda v: reverb(v, size=0.8, damp=0.4, combs=6, spread=23))
    left, right = scale(wet_l, 0.6), scale(wet_r, 0.6)
    for part_left, part_right in parts.values():
        left, right = add(left, part_left), add(right, part_right)
    return master_loop([left, right])


def soft_knee(channels: list[list[float]], push: float, knee: float) -> list[list[float]]:
    """Rounds off only the loudest peaks (drum hits) so the whole loop can sit a little louder."""
    channels = normalise(channels, 20.0 * math.log10(push))
    room = 1.0 - knee

    def shape(v: float) -> float:
        a = abs(v)
        if a <= knee:
            return v
        return math.copysign(knee + room * math.tanh((a - knee) / room), v)

    return [[shape(v) for v in ch] for ch in channels]


def soft_bass(freq: float, gate: float) -> list[float]:
    """A round, bowed-sounding bass for the calm loop: a sine with a touch of its octave."""
    env = env_note(gate, 0.02, 0.8, 0.55, 0.3)
    n = len(env)
    return mul(add(sine(n, freq), sine(n, 2 * freq), 0.15), env)


def master_loop(channels: list[list[float]], push: float = 1.0, knee: float = 1.0) -> list[list[float]]:
    """Centres a loop on zero and sets its level; no fades, since its end runs into its start."""
    centred = []
    for ch in channels:
        mean = sum(ch) / len(ch)
        centred.append([v - mean for v in ch])
    if knee < 1.0:
        centred = soft_knee(centred, push, knee)
    return normalise(centred, MUSIC_PEAK_DB)


# ---------------------------------------------------------------------------------------------


INTERFACE = ("button", "popup", "info", "close_popup", "navigation", "top_navigation", "select_hero",
             "perk_upgrade", "perk_upgrade_locked", "perk_unlock_break")
BATTLE = ("tap_bolt", "hit_sword", "hit_blunt", "arrow_shot", "arrow_hit", "crit", "enemy_death",
          "hero_death", "revive", "boss_appear", "stage_complete", "coin_collect", "gem_collect",
          "mana_collect", "dust_collect", "skill_cast", "chest_open", "level_up", "goblin_laugh",
          "dragon_roar")
MUSIC = {"music_loading": render_loading_music, "music_battle": render_battle_music}


def main(argv: list[str]) -> int:
    wanted = set(argv[1:])
    OUT_DIR.mkdir(parents=True, exist_ok=True)
    for names, peak in ((INTERFACE, INTERFACE_PEAK_DB), (BATTLE, EFFECT_PEAK_DB)):
        for name in names:
            if wanted and name not in wanted:
                continue
            rng = random.Random(f"brindlemark:{name}")
            channels = [finish(globals()[f"snd_{name}"](rng), peak)]
            path = OUT_DIR / f"{name}.wav"
            write_wav(path, channels)
            print(report(path, channels, loops=False), flush=True)
    for name, render in MUSIC.items():
        if wanted and name not in wanted:
            continue
        channels = render()
        path = OUT_DIR / f"{name}.wav"
        write_wav(path, channels)
        print(report(path, channels, loops=True), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

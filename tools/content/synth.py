"""The synthesis toolkit of the sound generator: pitches, buffers, envelopes, oscillators, filters,
the instruments built from them, and the finishing and writing of a sound.

Standard library only, like the generator that uses it.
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


def retune(x: list[float], factor: float) -> list[float]:
    """The buffer played back `factor` times as fast, read between samples: higher and shorter above 1."""
    n = max(1, int(len(x) / factor))
    last = len(x) - 1
    out = []
    for i in range(n):
        at = i * factor
        j = min(int(at), last)
        k = min(j + 1, last)
        out.append(x[j] + (x[k] - x[j]) * (at - j))
    return out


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

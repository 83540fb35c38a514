#!/usr/bin/env python3
"""Synthesises every sound effect and music loop of Brindlemark into resources/sounds/.

Standard library only, so any Python 3.11 can rebuild the sounds without installing anything.
Each sound draws its randomness from a generator seeded with the sound's own name, so a run
reproduces the committed files exactly and editing one sound leaves the others untouched.

The palette is warm and rounded: plucked strings, wooden mallets, soft bells and a tin whistle,
mostly around D major so that interface chimes sit comfortably over the battle music.
"""

from __future__ import annotations

import math
import random
import sys
from pathlib import Path

from synth import (
    hz,
    count,
    silence,
    mix,
    mix_wrap,
    mul,
    retune,
    scale,
    add,
    env_perc,
    env_window,
    env_swell,
    glide,
    sweep,
    phases,
    sine,
    table,
    harmonics,
    wavetable,
    noise,
    lowpass1,
    highpass1,
    biquad,
    soft_clip,
    reverb,
    with_reverb,
    burst,
    thump,
    marimba,
    fm_bell,
    pluck,
    whistle,
    brass,
    pad_voice,
    db,
    finish,
    normalise,
    write_wav,
    report,
    RATE,
    TAU,
)

OUT_DIR = Path(__file__).resolve().parents[2] / "resources" / "sounds"

EFFECT_PEAK_DB = -3.0
FIGHTER_PEAK_DB = -6.0  # a party of six swings at once; each swing leaves room for the others
INTERFACE_PEAK_DB = -5.0  # taps happen constantly; they sit a little under the battle
MUSIC_PEAK_DB = -3.0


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


def snd_scene_open(rng):
    """The game coming into view: a soft bell arpeggio climbing D5, F#5, A5 to D6 over a breath."""
    x = silence(0.62)
    mix(x, swish(0.3, rng, 400.0, 1800.0), 0.0, 0.08)
    for i, name in enumerate(("D5", "F#5", "A5", "D6")):
        mix(x, fm_bell(hz(name), 0.62 - 0.07 * i, ratio=2.0, index=0.7, tau=0.09), 0.07 * i, 0.42 + 0.05 * i)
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


def snd_rune_upgrade_success(rng):
    """A hammer on a rune stone, then its glyph waking: a low stone knock and a rising pair of
    glassy chimes, lower and rounder than the perk bells."""
    x = silence(0.34)
    mix(x, thump(0.09, 260.0, 150.0, 0.012, 0.03), 0.0, 0.55)
    mix(x, burst(0.02, rng, "bp", 1800.0, 1.2, 0.0004, 0.005), 0.0, 0.3)
    mix(x, fm_bell(hz("A5"), 0.3, ratio=1.5, index=0.9, tau=0.07), 0.05, 0.4)
    mix(x, fm_bell(hz("E6"), 0.26, ratio=1.5, index=0.7, tau=0.06), 0.11, 0.38)
    return x


def snd_rune_upgrade_fail(rng):
    """The hammer slips: a stone knock, a gritty crumble and the glyph's tone sagging away."""
    x = silence(0.32)
    mix(x, thump(0.09, 240.0, 120.0, 0.012, 0.03), 0.0, 0.55)
    mix(x, burst(0.12, rng, "lp", 1400.0, 0.7, 0.002, 0.035), 0.01, 0.35)
    n = count(0.24)
    sag = mul(sine(n, glide(n, hz("E5"), hz("A4"), 0.12)), env_perc(n, 0.003, 0.06))
    mix(x, lowpass1(sag, 2500.0), 0.05, 0.32)
    return x


# ---------------------------------------------------------------------------------------------
# Battle sounds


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


def snd_level_up_out(rng):
    """The close of a held run of level-ups: a plucked A5 settling onto D6 under a soft bell."""
    x = silence(0.75)
    mix(x, pluck(hz("A5"), 0.5, rng, t60=0.6, bright=0.5), 0.0, 0.3)
    mix(x, pluck(hz("D6"), 0.6, rng, t60=0.7, bright=0.5), 0.07, 0.34)
    mix(x, fm_bell(hz("D6"), 0.6, ratio=2.0, index=0.6, tau=0.2), 0.07, 0.16)
    sparkles(x, rng, 0.1, 0.3, 6, ("D7", "A7"), 0.05)
    return with_reverb(x, 0.28, size=0.6, tail=0.3)


def formants(src: list[float], bands: tuple[tuple[float, float, float], ...]) -> list[float]:
    out = [0.0] * len(src)
    for f, q, g in bands:
        out = add(out, biquad(src, "bp", f, q), g)
    return out


# ---------------------------------------------------------------------------------------------
# The fighters' own sounds: every hero kind and enemy species swings, shoots and casts with a voice
# of its own. Each is built from a handful of families (blades, blows, strings, powder, spells) with
# the kind's own weight and pitch, so a party of six reads as six weapons, not six of one.


def attack_envelope(x: list[float], attack: float = 0.002) -> list[float]:
    """Eases the first milliseconds in: a fight plays dozens of these a minute, and hard onsets tire."""
    na = min(len(x), count(attack))
    for i in range(na):
        x[i] *= 0.5 - 0.5 * math.cos(math.pi * i / na)
    return x


def steel_ring(seconds: float, rng: random.Random, base: float, tau: float,
               partials: tuple[tuple[float, float], ...] = ((1.0, 0.12), (1.003, 0.08), (1.54, 0.08),
                                                              (2.24, 0.05), (2.92, 0.03))) -> list[float]:
    """Inharmonic partials of a struck blade; the pair a few hertz apart makes it shimmer."""
    n = count(seconds)
    ring = [0.0] * n
    for ratio, gain in partials:
        f = base * ratio
        if f < 15000.0:
            ring = add(ring, sine(n, f, rng.random() * TAU), gain)
    return mul(ring, env_perc(n, 0.001, tau))


def fam_blade(rng, weight: float = 1.0, ring: float = 2100.0, ring_tau: float = 0.07,
              swish_lo: float = 1200.0, swish_hi: float = 3500.0, swish_len: float = 0.07):
    """A swing: air past the edge, the blow landing and steel ringing after."""
    x = silence(0.3 + 0.1 * weight)
    n = count(swish_len)
    mix(x, mul(biquad(noise(n, rng), "bp", sweep(n, swish_lo, swish_hi), 1.5), env_window(n)), 0.0, 0.35)
    hit = swish_len * 0.5
    mix(x, thump(0.2, 150.0 / weight ** 0.3, 80.0 / weight ** 0.3, 0.015, 0.03 * weight), hit, 0.65)
    mix(x, burst(0.1, rng, "lp", 2000.0, 0.7, 0.0008, 0.02), hit, 0.35)
    mix(x, steel_ring(0.26, rng, ring, ring_tau), hit, 1.0)
    return x


def fam_thrust(rng, ring: float = 3100.0, tip: float = 4200.0):
    """A rapier's or spear's lunge: a short rising hiss, a bright tick of the point, a thin ring."""
    x = silence(0.26)
    n = count(0.05)
    mix(x, mul(biquad(noise(n, rng), "bp", sweep(n, 1800.0, 5200.0), 2.0), env_window(n)), 0.0, 0.3)
    mix(x, burst(0.015, rng, "bp", tip, 1.2, 0.0004, 0.003), 0.045, 0.5)
    mix(x, thump(0.12, 260.0, 170.0, 0.01, 0.018), 0.045, 0.3)
    mix(x, steel_ring(0.2, rng, ring, 0.05, ((1.0, 0.1), (1.004, 0.07), (2.76, 0.04))), 0.045, 1.0)
    return x


def fam_blunt(rng, pitch: float = 220.0, knock: float = 420.0, metal: float = 0.0, weight: float = 1.0):
    """A club, mace or hammer landing: a deep thud, a knock of wood or a clank of iron."""
    x = silence(0.3 + 0.1 * weight)
    n = count(0.08)
    mix(x, mul(biquad(noise(n, rng), "bp", sweep(n, 500.0, 1300.0), 1.2), env_window(n)), 0.0, 0.2)
    at = 0.05
    mix(x, thump(0.3, pitch, pitch * 0.5, 0.02, 0.05 * weight), at, 0.45)
    mix(x, burst(0.15, rng, "lp", 700.0, 0.7, 0.0008, 0.035 * weight), at, 0.5)
    mix(x, burst(0.2, rng, "bp", knock, 6.0, 0.0005, 0.05), at, 1.8)
    mix(x, burst(0.06, rng, "bp", 1200.0, 1.5, 0.0004, 0.015), at, 0.5)
    if metal:
        mix(x, steel_ring(0.3, rng, 900.0 * metal, 0.06,
                          ((1.0, 0.1), (1.41, 0.07), (2.33, 0.05), (3.1, 0.03))), at, 0.9)
    return x


def fam_chop(rng, weight: float = 1.0, ring: float = 1500.0):
    """An axe: a heavy whoosh, the bite, and a short dull ring of thick iron."""
    x = silence(0.42)
    n = count(0.11)
    mix(x, mul(biquad(noise(n, rng), "bp", sweep(n, 500.0, 1800.0), 1.1), env_window(n)), 0.0, 0.45)
    at = 0.08
    mix(x, thump(0.28, 180.0 / weight ** 0.5, 85.0, 0.02, 0.06), at, 0.45)
    mix(x, burst(0.1, rng, "bp", 900.0, 2.0, 0.0006, 0.03), at, 0.9)
    mix(x, steel_ring(0.22, rng, ring, 0.035, ((1.0, 0.1), (1.52, 0.06), (2.61, 0.03))), at, 1.0)
    return x


def fam_bow(rng, note: str = "E3", air_hi: float = 1800.0, air_lo: float = 1150.0, gain_air: float = 0.75):
    """A bowstring's twang and the arrow's whoosh as it leaves."""
    x = silence(0.34)
    n = count(0.32)
    string = pluck(hz(note), 0.32, rng, t60=0.3, bright=0.45, position=0.25, attack=0.001)
    mix(x, mul(string, env_perc(n, 0.001, 0.06)), 0.0, 0.5)
    n = count(0.29)
    air = biquad(noise(n, rng), "bp", sweep(n, air_hi, air_lo), 1.4)
    mix(x, mul(air, mul(env_swell(n, 0.05, 0.22), env_perc(n, 0.0, 0.12, hold=0.04))), 0.012, gain_air)
    return x


def fam_crossbow(rng, note: str = "A2", weight: float = 1.0):
    """The trigger's click, the heavy prod snapping forward, a low twang and a short whoosh."""
    x = silence(0.36)
    mix(x, burst(0.012, rng, "bp", 3200.0, 1.5, 0.0003, 0.002), 0.0, 0.4)
    at = 0.018
    mix(x, thump(0.16, 300.0 * weight, 140.0, 0.008, 0.025), at, 0.7)
    mix(x, burst(0.05, rng, "bp", 1400.0, 2.0, 0.0004, 0.012), at, 0.6)
    n = count(0.25)
    string = pluck(hz(note), 0.25, rng, t60=0.2, bright=0.4, position=0.3, attack=0.001)
    mix(x, mul(string, env_perc(n, 0.001, 0.045)), at, 0.45)
    n = count(0.22)
    air = biquad(noise(n, rng), "bp", sweep(n, 2400.0, 1300.0), 1.6)
    mix(x, mul(air, env_window(n)), at + 0.01, 0.5)
    return x


def fam_pistol(rng, size: float = 1.0):
    """A flintlock: the flint's snap, a fizz in the pan, then the boom and its smoke in the room.

    The boom is rounded (two milliseconds of attack, a low-passed body) so it reads as a cartoon
    pop rather than a real gun."""
    x = silence(0.55)
    mix(x, burst(0.01, rng, "bp", 4000.0, 1.2, 0.0003, 0.002), 0.0, 0.35)
    mix(x, burst(0.03, rng, "hp", 5000.0, 0.7, 0.002, 0.01), 0.008, 0.12)
    at = 0.03
    n = count(0.4)
    boom = biquad(noise(n, rng), "lp", sweep(n, 3500.0 / size, 300.0), 0.8)
    mix(x, mul(boom, env_perc(n, 0.002, 0.05 * size)), at, 0.8)
    mix(x, thump(0.3, 160.0 / size, 55.0, 0.015, 0.06 * size), at, 0.7)
    return with_reverb(x, 0.22, size=0.45, tail=0.2)


def fam_zap(rng, top: float = 1500.0, bottom: float = 160.0, bell: str = "A6", gain: float = 1.0):
    """A bolt: a clangorous FM tone diving from a hiss onto a thump, with sparks."""
    x = silence(0.4)
    n = count(0.4)
    carrier = phases(n, glide(n, top, bottom, 0.06))
    mod = phases(n, glide(n, top * 1.41, bottom * 1.41, 0.06))
    depth = glide(n, 5.0, 1.0, 0.1)
    zap = [math.sin(c + d * math.sin(m)) for c, d, m in zip(carrier, depth, mod)]
    mix(x, lowpass1(mul(zap, env_perc(n, 0.002, 0.07)), 7000.0), 0.0, 0.45 * gain)
    sparks = [0.0] * n
    gate = 0.0
    for i in range(n):
        if i % 40 == 0:
            gate = 1.0 if rng.random() < 0.75 * math.exp(-i / (0.12 * RATE)) else 0.0
        sparks[i] = gate * (2.0 * rng.random() - 1.0)
    mix(x, lowpass1(mul(highpass1(sparks, 2500.0), env_perc(n, 0.001, 0.12)), 9000.0), 0.0, 0.3)
    mix(x, thump(0.3, 120.0, 55.0, 0.025, 0.07), 0.005, 0.6)
    mix(x, fm_bell(hz(bell), 0.3, ratio=3.5, index=0.8, tau=0.08), 0.01, 0.1)
    return x


def fam_fire(rng, size: float = 1.0, seconds: float = 0.55):
    """Fire thrown: a whoosh whose brightness rises and falls, a low roar and crackling embers."""
    x = silence(seconds + 0.1)
    n = count(seconds)
    shape = [math.sin(math.pi * i / n) ** 1.5 for i in range(n)]
    cutoff = [250.0 + 2600.0 * s / size for s in shape]
    roar = biquad(noise(n, rng), "lp", cutoff, 0.9)
    mix(x, mul(roar, mul(env_swell(n, 0.03, 0.2), env_perc(n, 0.0, seconds * 0.5, hold=seconds * 0.2))), 0.0, 0.9)
    mix(x, thump(seconds, 90.0 / size, 45.0, 0.05, 0.12 * size), 0.02, 0.4)
    for _ in range(int(14 * size)):
        at = rng.uniform(0.03, seconds * 0.9)
        mix(x, burst(0.006, rng, "hp", 3000.0, 0.7, 0.0005, 0.0015), at, rng.uniform(0.1, 0.3))
    return x


SPELL_COLOURS = {
    # notes of the shimmer, FM ratio, brightness, the low voice under it
    "arcane": (("D6", "A6", "D7"), 3.5, 1.2, "D3"),
    "holy": (("D6", "F#6", "A6", "D7"), 2.0, 1.0, "D3"),
    "star": (("E6", "B6", "E7", "G#7"), 3.0, 0.9, "E3"),
    "rose": (("C#6", "E6", "A6", "C#7"), 2.0, 1.1, "A2"),
    "hex": (("C6", "Eb6", "Gb6"), 1.41, 1.8, "C3"),
    "frost": (("B6", "F#7", "B7"), 7.0, 0.7, "B3"),
    "dark": (("D5", "F5", "Ab5"), 1.41, 2.4, "D2"),
    "spirit": (("G5", "D6", "G6", "A6"), 2.0, 0.8, "G2"),
    "venom": (("F5", "B5", "E6"), 1.5, 1.6, "F2"),
}


def fam_spell(rng, colour: str = "arcane", charge: float = 0.3, size: float = 1.0):
    """A cast: a charge rising in pitch and brightness, released as a bell chord of the spell's colour."""
    notes, ratio, index, low = SPELL_COLOURS[colour]
    x = silence(charge + 0.6)
    n = count(charge)
    rise = [(i / n) ** 2 for i in range(n)]
    mix(x, mul(biquad(noise(n, rng), "bp", sweep(n, 300.0, 3000.0), 2.0), rise), 0.0, 0.25)
    f = sweep(n, hz(low) * 2, hz(low) * 8)
    pc = phases(n, f)
    pm = phases(n, scale(f, ratio))
    mix(x, [r * math.sin(c + (0.5 + index * r) * math.sin(m)) for r, c, m in zip(rise, pc, pm)], 0.0, 0.22)
    for i, name in enumerate(notes):
        mix(x, fm_bell(hz(name), 0.5, ratio=ratio, index=index, tau=0.14), charge + 0.025 * i, 0.16)
    m = count(0.5)
    mix(x, mul(sine(m, hz(low)), env_perc(m, 0.004, 0.15 * size)), charge, 0.35)
    mix(x, burst(0.25, rng, "hp", 2500.0, 0.7, 0.002, 0.06), charge, 0.15)
    if colour == "frost":
        for _ in range(10):
            mix(x, burst(0.005, rng, "bp", rng.uniform(4000.0, 8000.0), 2.0, 0.0004, 0.0015),
                charge + rng.uniform(0.0, 0.25), 0.25)
    if colour == "venom":
        for _ in range(6):
            m = count(0.05)
            f0 = rng.uniform(300.0, 700.0)
            pop = mul(sine(m, glide(m, f0, f0 * 2.2, 0.015)), env_perc(m, 0.002, 0.012))
            mix(x, pop, charge + rng.uniform(-0.1, 0.3), 0.25)
    return with_reverb(x, 0.3, size=0.55, tail=0.3)


def fam_orb(rng, colour: str = "rose", speed: float = 1.0):
    """A magic bolt thrown: a quick swish and a bright bell of the spell's colour, a soft pop on landing."""
    notes, ratio, index, low = SPELL_COLOURS[colour]
    x = silence(0.42)
    n = count(0.12 / speed)
    mix(x, mul(biquad(noise(n, rng), "bp", sweep(n, 900.0, 3200.0), 1.6), env_window(n)), 0.0, 0.3)
    mix(x, fm_bell(hz(notes[0]), 0.3, ratio=ratio, index=index, tau=0.07), 0.005, 0.35)
    mix(x, fm_bell(hz(notes[1]), 0.3, ratio=ratio, index=index * 0.7, tau=0.06), 0.03, 0.25)
    mix(x, thump(0.2, hz(low) * 4, hz(low) * 2, 0.02, 0.05), 0.01, 0.4)
    return x


def fam_rock(rng, size: float = 1.0):
    """Stone on stone: a deep thud and a spill of gravel."""
    x = silence(0.5 + 0.1 * size)
    n = count(0.1)
    mix(x, mul(biquad(noise(n, rng), "bp", sweep(n, 300.0, 900.0), 1.0), env_window(n)), 0.0, 0.3)
    at = 0.07
    mix(x, thump(0.45, 130.0 / size ** 0.5, 58.0, 0.03, 0.09 * size), at, 0.6 / size ** 0.5)
    mix(x, burst(0.3, rng, "lp", 450.0, 0.7, 0.001, 0.06 * size), at, 0.7)
    # The crack of the stone and its gravel are what a small speaker keeps of the blow.
    mix(x, burst(0.08, rng, "bp", 1100.0, 1.5, 0.0006, 0.02), at, 1.4)
    for _ in range(18):
        mix(x, burst(0.012, rng, "bp", rng.uniform(900.0, 3200.0), 2.5, 0.0005, 0.003),
            at + 0.3 * rng.random() ** 1.5, rng.uniform(0.6, 1.2))
    return x


def fam_bone(rng, twang: str = "D3"):
    """A skeleton's bow: a dry twang, the arrow's hiss and a rattle of bone."""
    x = fam_bow(rng, twang, 2200.0, 1400.0, 0.6)
    for i in range(5):
        at = 0.02 + 0.028 * i + rng.uniform(-0.004, 0.004)
        mix(x, burst(0.02, rng, "bp", rng.uniform(1500.0, 2600.0), 5.0, 0.0004, 0.006), at, 0.9 - 0.12 * i)
    return x


def fam_smoke(rng):
    """A ninja's vanishing: a puff of smoke, a whip of air and a glint."""
    x = silence(0.5)
    n = count(0.4)
    mix(x, mul(biquad(noise(n, rng), "lp", sweep(n, 4000.0, 400.0), 0.8), env_perc(n, 0.008, 0.1)), 0.0, 0.6)
    n = count(0.09)
    mix(x, mul(biquad(noise(n, rng), "bp", sweep(n, 4000.0, 900.0), 2.0), env_window(n)), 0.02, 0.35)
    mix(x, fm_bell(hz("F#6"), 0.3, ratio=3.5, index=0.8, tau=0.06), 0.05, 0.2)
    mix(x, thump(0.2, 180.0, 90.0, 0.015, 0.04), 0.0, 0.3)
    return with_reverb(x, 0.2, size=0.4, tail=0.2)


def fam_whirl(rng, turns: int = 4, ring: float = 1500.0):
    """A whirlwind of blows: swishes climbing in pitch, then the axe landing on the ground."""
    x = silence(0.2 * turns + 0.5)
    for t in range(turns):
        n = count(0.16)
        lo, hi = 500.0 * 1.15 ** t, 1700.0 * 1.15 ** t
        mix(x, mul(biquad(noise(n, rng), "bp", sweep(n, lo, hi), 1.2), env_window(n)), 0.17 * t, 0.5)
    mix(x, fam_chop(rng, 1.3, ring), 0.17 * turns - 0.06, 0.9)
    mix(x, fam_rock(rng, 1.0), 0.17 * turns + 0.02, 0.35)
    return x


def fam_horn(rng, notes: tuple[str, ...] = ("D4", "A4", "D5"), step: float = 0.12, hold: float = 0.45):
    """A rallying call: a short horn phrase, the last note held, over a drum stroke."""
    x = silence(step * len(notes) + hold + 0.5)
    for i, name in enumerate(notes):
        gate = hold if i == len(notes) - 1 else step * 0.8
        mix(x, brass(hz(name), gate, attack=0.03, release=0.12, index=2.2), step * i, 0.35)
    mix(x, taiko(rng, 0.5), 0.0, 0.5)
    return with_reverb(x, 0.3, size=0.6, tail=0.3)


def fam_quake(rng):
    """The ground splitting: a long rumble, cracks and falling stone."""
    x = silence(1.0)
    n = count(0.8)
    rumble = biquad(lowpass1(lowpass1(noise(n, rng), 220.0), 220.0), "hp", 60.0)
    mix(x, mul(rumble, env_swell(n, 0.05, 0.5)), 0.0, 4.0)
    mix(x, thump(0.6, 95.0, 55.0, 0.05, 0.2), 0.0, 0.7)
    for at in (0.05, 0.18, 0.33):
        mix(x, burst(0.04, rng, "bp", rng.uniform(1500.0, 2500.0), 1.5, 0.0005, 0.01), at, 0.5)
    mix(x, fam_rock(rng, 0.8), 0.25, 0.4)
    return x


def fam_hook(rng):
    """A grappling hook: the rope's whirr, the throw, a rattle of chain and the bite of iron."""
    x = silence(0.6)
    for t in range(2):
        n = count(0.12)
        mix(x, mul(biquad(noise(n, rng), "bp", sweep(n, 700.0, 1400.0), 2.0), env_window(n)), 0.1 * t, 0.35)
    for i in range(7):
        at = 0.2 + 0.025 * i
        mix(x, steel_ring(0.05, rng, rng.uniform(2500.0, 4000.0), 0.01, ((1.0, 0.1), (1.37, 0.06))), at, 1.2)
    mix(x, fam_blunt(rng, 260.0, 600.0, metal=1.6, weight=0.7), 0.34, 0.6)
    return x


def fam_ward(rng):
    """A dome of gold light closing over the titan: a swelling hum and a deep bell."""
    x = silence(1.0)
    n = count(0.7)
    hum = [math.sin(p) + 0.3 * math.sin(2 * p) + 0.15 * math.sin(3 * p) for p in phases(n, hz("D3"))]
    mix(x, mul(hum, env_swell(n, 0.25, 0.35)), 0.0, 0.25)
    mix(x, mul(biquad(noise(n, rng), "bp", sweep(n, 600.0, 2400.0), 3.0), env_window(n)), 0.0, 0.25)
    mix(x, fm_bell(hz("D5"), 0.7, ratio=1.41, index=1.2, tau=0.25), 0.25, 0.35)
    mix(x, fm_bell(hz("A5"), 0.6, ratio=2.0, index=0.8, tau=0.2), 0.28, 0.2)
    return with_reverb(x, 0.3, size=0.6, tail=0.3)


def fam_roar(rng, pitch: float = 1.0, seconds: float = 0.8):
    """A war cry: a growling voice through an open vowel, rising and falling."""
    n = count(seconds)
    f = [(110.0 + 40.0 * math.sin(math.pi * i / n)) * pitch for i in range(n)]
    buzz = [2.0 * ((p / TAU) % 1.0) - 1.0 for p in phases(n, f)]
    growl = [1.0 + 0.3 * math.sin(TAU * 31.0 * i / RATE) for i in range(n)]
    src = mul(buzz, growl)
    voice = formants(src, ((700.0 * pitch, 5.0, 1.0), (1150.0 * pitch, 6.0, 0.6), (2600.0, 4.0, 0.2)))
    x = mul(soft_clip(voice, 1.5), env_swell(n, 0.06, 0.35))
    return with_reverb(x, 0.25, size=0.5, tail=0.25)


def with_roar(rng, base: list[float], pitch: float, gain: float, at: float = 0.0) -> list[float]:
    """A sound with a shout laid over it, the buffer lengthened to hold both."""
    roar = fam_roar(rng, pitch, 0.6)
    x = base + [0.0] * max(0, count(at) + len(roar) - len(base))
    mix(x, roar, at, gain)
    return x


def fam_double(rng, first, second, gap: float):
    """Two sounds, the second after a gap: a pair of pistols, a volley."""
    a = first(rng)
    b = second(rng)
    x = a + [0.0] * max(0, count(gap) + len(b) - len(a))
    mix(x, b, gap, 0.85)
    return x


def fam_holy(rng):
    """Excalibur raised: a blade ringing into a shining major chord."""
    x = fam_spell(rng, "holy", 0.25)
    mix(x, steel_ring(0.6, rng, 2100.0, 0.2), 0.25, 0.8)
    return x


# What each fighter sounds like: two swings, the critical blow and the cast. Heroes are named by
# kind, enemies by species (the mages by their element, since each variant throws another spell).
# Merlin has no cast of his own: his skill is a stream of bolts, each with a swing's sound.
FIGHTERS = {
    "merlin": (lambda r: fam_zap(r, 1500.0, 160.0), lambda r: fam_zap(r, 1700.0, 180.0, "B6"),
               lambda r: with_reverb(fam_zap(r, 2200.0, 110.0, "D7", 1.3), 0.25, 0.4, tail=0.2)),
    "arthur": (lambda r: fam_blade(r, 1.0, 2100.0), lambda r: fam_blade(r, 1.0, 2250.0, swish_lo=1000.0),
               lambda r: with_reverb(fam_blade(r, 1.6, 1900.0, 0.14), 0.25, 0.4, tail=0.2), fam_holy),
    "atlas": (lambda r: fam_blunt(r, 180.0, 380.0, metal=0.9, weight=1.4),
              lambda r: fam_blunt(r, 170.0, 340.0, metal=0.8, weight=1.4),
              lambda r: fam_rock(r, 1.5), fam_ward),
    "balrog": (lambda r: fam_fire(r, 0.8, 0.4), lambda r: fam_fire(r, 0.85, 0.42),
               lambda r: fam_fire(r, 1.5, 0.6), lambda r: with_roar(r, fam_fire(r, 1.3, 0.7), 0.7, 0.6)),
    "borgia": (lambda r: fam_thrust(r, 3100.0), lambda r: fam_thrust(r, 3300.0, 4600.0),
               lambda r: with_reverb(fam_thrust(r, 2800.0, 3800.0), 0.25, 0.4, tail=0.2),
               lambda r: fam_spell(r, "venom", 0.25)),
    "celeste": (lambda r: fam_bow(r, "E3"), lambda r: fam_bow(r, "F#3"),
                lambda r: fam_double(r, lambda q: fam_bow(q, "E3"), lambda q: fam_orb(q, "star", 1.5), 0.03),
                lambda r: fam_spell(r, "star", 0.3)),
    "circe": (lambda r: fam_orb(r, "rose"), lambda r: fam_orb(r, "rose", 1.2),
              lambda r: with_reverb(fam_orb(r, "hex", 0.8), 0.3, 0.5, tail=0.2),
              lambda r: fam_spell(r, "rose", 0.35)),
    "danzo": (lambda r: fam_blade(r, 0.6, 3400.0, 0.04, 2000.0, 5500.0, 0.045),
              lambda r: fam_blade(r, 0.6, 3700.0, 0.04, 2200.0, 6000.0, 0.04),
              lambda r: fam_double(r, lambda q: fam_blade(q, 0.6, 3400.0, 0.04, 2000.0, 5500.0, 0.045),
                                   lambda q: fam_blade(q, 0.7, 3900.0, 0.06, 2400.0, 6000.0, 0.04), 0.08),
              fam_smoke),
    "drogo": (lambda r: fam_chop(r, 1.0, 1500.0), lambda r: fam_chop(r, 1.1, 1400.0),
              lambda r: with_roar(r, fam_chop(r, 1.5, 1300.0), 0.9, 0.35, 0.02),
              lambda r: with_roar(r, fam_whirl(r), 0.85, 0.45)),
    "edith": (lambda r: fam_crossbow(r, "A2"), lambda r: fam_crossbow(r, "B2"),
              lambda r: with_reverb(fam_crossbow(r, "G2", 1.2), 0.25, 0.4, tail=0.2),
              lambda r: fam_double(r, lambda q: fam_crossbow(q, "G2", 1.3), lambda q: fam_orb(q, "dark"), 0.04)),
    "elaine": (lambda r: fam_pistol(r, 1.0), lambda r: fam_pistol(r, 0.9),
               lambda r: fam_pistol(r, 1.5),
               lambda r: fam_double(r, lambda q: fam_pistol(q, 1.0), lambda q: fam_pistol(q, 1.1), 0.14)),
    "celt": (lambda r: fam_thrust(r, 1800.0, 2600.0), lambda r: fam_blade(r, 1.0, 1700.0),
             lambda r: fam_orb(r, "spirit", 0.9), lambda r: fam_spell(r, "spirit", 0.35)),
    "samurai": (lambda r: fam_blade(r, 0.8, 2900.0, 0.06, 1600.0, 5000.0, 0.05),
                lambda r: fam_blade(r, 0.8, 3100.0, 0.06, 1500.0, 4800.0, 0.055),
                lambda r: with_reverb(fam_blade(r, 1.3, 2700.0, 0.12, 1400.0, 5200.0, 0.06), 0.25, 0.4, tail=0.2),
                lambda r: fam_double(r, fam_smoke, lambda q: fam_blade(q, 1.0, 3300.0, 0.1, 2000.0, 6000.0, 0.04),
                                     0.12)),
    "dwarf": (lambda r: fam_blunt(r, 200.0, 520.0, metal=1.3), lambda r: fam_blunt(r, 210.0, 560.0, metal=1.5),
              lambda r: fam_blunt(r, 150.0, 400.0, metal=1.1, weight=1.6), fam_quake),
    "knight": (lambda r: fam_blunt(r, 230.0, 480.0, metal=1.0), lambda r: fam_blade(r, 1.1, 1800.0),
               lambda r: fam_blunt(r, 170.0, 380.0, metal=0.85, weight=1.5),
               lambda r: fam_horn(r, ("D4", "F#4", "A4"))),
    "goblin": (lambda r: fam_blunt(r, 260.0, 650.0), lambda r: fam_blunt(r, 280.0, 720.0),
               lambda r: with_roar(r, fam_blunt(r, 220.0, 560.0, weight=1.3), 1.9, 0.3),
               lambda r: fam_roar(r, 2.0, 0.5)),
    "golem": (lambda r: fam_rock(r, 1.3), lambda r: fam_rock(r, 1.4), lambda r: fam_rock(r, 1.9),
              lambda r: fam_double(r, lambda q: fam_quake(q), lambda q: fam_rock(q, 1.6), 0.3)),
    "skeleton": (lambda r: fam_bone(r, "D3"), lambda r: fam_bone(r, "C#3"),
                 lambda r: fam_double(r, lambda q: fam_bone(q, "B2"), lambda q: fam_fire(q, 0.6, 0.3), 0.02),
                 lambda r: fam_spell(r, "dark", 0.3)),
    "pirate": (lambda r: fam_blade(r, 0.9, 1900.0), lambda r: fam_blunt(r, 200.0, 450.0, metal=0.7),
               lambda r: fam_pistol(r, 1.3), fam_hook),
    "mage_hex": (lambda r: fam_orb(r, "hex"), lambda r: fam_orb(r, "hex", 1.2),
                 lambda r: with_reverb(fam_orb(r, "hex", 0.8), 0.3, 0.5, tail=0.2),
                 lambda r: fam_spell(r, "hex", 0.35)),
    "mage_frost": (lambda r: fam_orb(r, "frost"), lambda r: fam_orb(r, "frost", 1.2),
                   lambda r: with_reverb(fam_orb(r, "frost", 0.8), 0.3, 0.5, tail=0.2),
                   lambda r: fam_spell(r, "frost", 0.35)),
    "mage_fire": (lambda r: fam_fire(r, 0.7, 0.35), lambda r: fam_fire(r, 0.75, 0.38),
                  lambda r: fam_fire(r, 1.2, 0.5), lambda r: fam_fire(r, 1.8, 0.9)),
    "mordred": (lambda r: fam_blade(r, 1.8, 1300.0, 0.12, 600.0, 2400.0, 0.1),
                lambda r: fam_blade(r, 1.8, 1200.0, 0.12, 500.0, 2200.0, 0.11),
                lambda r: fam_double(r, lambda q: fam_blade(q, 2.0, 1100.0, 0.15, 500.0, 2000.0, 0.1),
                                     lambda q: fam_spell(q, "dark", 0.05), 0.05),
                lambda r: with_roar(r, fam_spell(r, "dark", 0.45, 1.6), 0.6, 0.35)),
}
FIGHTER_CLIPS = ("attack_1", "attack_2", "crit", "cast")

# The heroes' second cast and their passive skill, each its own clip: the second cast a sibling of
# the first, the passive a softer call that the battle hears while the party fights on.
HERO_EXTRAS = {
    "arthur": (lambda r: fam_double(r, lambda q: fam_blade(q, 1.3, 2300.0), lambda q: fam_spell(q, "holy", 0.1), 0.05),
               lambda r: fam_horn(r, ("G4", "B4", "D5"))),
    "atlas": (lambda r: fam_double(r, fam_ward, lambda q: fam_rock(q, 1.2), 0.12),
              lambda r: fam_double(r, lambda q: fam_spell(q, "spirit", 0.35, 1.2), lambda q: fam_rock(q, 0.9), 0.3)),
    "balrog": (lambda r: with_roar(r, fam_fire(r, 1.6, 0.8), 0.6, 0.5),
               lambda r: fam_double(r, lambda q: fam_spell(q, "dark", 0.25, 0.8), lambda q: fam_fire(q, 0.6, 0.4), 0.3)),
    "borgia": (lambda r: fam_double(r, lambda q: fam_thrust(q, 2900.0, 4000.0), lambda q: fam_spell(q, "venom", 0.1), 0.04),
               lambda r: fam_spell(r, "venom", 0.4, 0.8)),
    "celeste": (lambda r: fam_double(r, lambda q: fam_bow(q, "G#3"), lambda q: fam_orb(q, "star", 1.8), 0.05),
                lambda r: fam_spell(r, "star", 0.45, 0.8)),
    "circe": (lambda r: with_reverb(fam_orb(r, "hex", 0.6), 0.35, 0.6, tail=0.25),
              lambda r: fam_spell(r, "hex", 0.3, 0.8)),
    "danzo": (lambda r: fam_double(r, fam_smoke, lambda q: fam_blade(q, 0.6, 3600.0, 0.04, 2100.0, 5800.0, 0.04), 0.1),
              lambda r: fam_double(r, lambda q: fam_whirl(q, 2, 3000.0), fam_smoke, 0.2)),
    "drogo": (lambda r: with_roar(r, fam_chop(r, 1.6, 1250.0), 0.8, 0.5, 0.02), lambda r: fam_roar(r, 0.9, 0.7)),
    "edith": (lambda r: fam_double(r, lambda q: fam_crossbow(q, "B2", 1.2), lambda q: fam_orb(q, "dark", 1.2), 0.05),
              lambda r: fam_spell(r, "dark", 0.3, 0.8)),
    "elaine": (lambda r: fam_double(r, lambda q: fam_pistol(q, 0.8), lambda q: fam_pistol(q, 0.75), 0.09),
               lambda r: fam_spell(r, "frost", 0.3, 0.8)),
}
HERO_EXTRA_CLIPS = ("cast_2", "passive")

# A clip that a fighter plays on its own has a second take, and the battle picks one of the two at
# random, so that a fight's hundreds of blows do not all sound alike: the same gesture drawn from
# its own seed and played a shade higher. The enemies' two swings are already two takes, and so are
# the clips that a fighter already plays in pairs. Merlin's bolt draws from four: both swings in
# both takes. Borgia speaks every event with one clip, and Elaine her shots and casts, and Arthur
# his second cast: theirs have no second take.
ALT_TAKE_SUFFIX = "_alt"
ALT_TAKE_PITCH = 1.06
HEROES = ("merlin",) + tuple(HERO_EXTRAS)
ENEMY_ALT_CLIPS = ("crit", "cast")
PLAYED_IN_PAIRS = {"danzo_cast", "danzo_cast_2", "edith_attack_1", "edith_attack_2", "edith_cast", "edith_cast_2"}
ONE_CLIP = {f"borgia_{clip}" for clip in FIGHTER_CLIPS + HERO_EXTRA_CLIPS} | \
    {"elaine_attack_1", "elaine_attack_2", "elaine_cast", "elaine_cast_2", "arthur_cast_2"}


def takes_twice(name: str) -> bool:
    kind, _, clip = name.partition("_")
    if name.startswith("mage_"):
        kind, _, clip = name[len("mage_"):].partition("_")
    return name not in PLAYED_IN_PAIRS | ONE_CLIP and (kind in HEROES or clip in ENEMY_ALT_CLIPS)


# ---------------------------------------------------------------------------------------------
# Loot: gold and runes have three clips each, drawn at random; chests one by rarity band.


def coin_variant(rng, first: str, second: str):
    x = silence(0.32)
    n = count(0.07)
    mix(x, mul(chime(hz(first), 0.07, 0.04), env_swell(n, 0.0, 0.015)), 0.0, 0.4)
    mix(x, chime(hz(second), 0.255, 0.06), 0.065, 0.5)
    n = count(0.06)
    tick = add(sine(n, 4200.0 * rng.uniform(0.95, 1.05)), sine(n, 6300.0), 0.7)
    mix(x, mul(tick, env_perc(n, 0.0005, 0.012)), 0.0, 0.08)
    mix(x, mul(tick, env_perc(n, 0.0005, 0.012)), 0.065, 0.08)
    return x


def snd_coin_collect_2(rng):
    """The coin a step lower, A5 then D6."""
    return coin_variant(rng, "A5", "D6")


def snd_coin_collect_3(rng):
    """The coin with a third in it, C#6 then F#6."""
    return coin_variant(rng, "C#6", "F#6")


def rune_clip(rng, notes: tuple[str, str]):
    """A stone set down, then its spiral lighting up with a low glassy hum and two bells."""
    x = silence(0.7)
    mix(x, thump(0.15, 300.0, 180.0, 0.01, 0.025), 0.0, 0.5)
    mix(x, burst(0.03, rng, "bp", 1800.0, 4.0, 0.0005, 0.008), 0.0, 0.6)
    n = count(0.5)
    glow = [math.sin(p) + 0.4 * math.sin(3 * p) for p in phases(n, hz(notes[0]) / 4)]
    mix(x, mul(glow, env_swell(n, 0.12, 0.3)), 0.05, 0.12)
    mix(x, fm_bell(hz(notes[0]), 0.45, ratio=3.5, index=1.0, tau=0.14), 0.08, 0.3)
    mix(x, fm_bell(hz(notes[1]), 0.4, ratio=3.5, index=0.8, tau=0.12), 0.14, 0.28)
    return with_reverb(x, 0.3, size=0.55, tail=0.2)


def snd_rune_1(rng):
    """A rune stone settling with D6 and A6."""
    return rune_clip(rng, ("D6", "A6"))


def snd_rune_2(rng):
    """A rune stone settling with E6 and B6."""
    return rune_clip(rng, ("E6", "B6"))


def snd_rune_3(rng):
    """A rune stone settling with F#6 and C#7."""
    return rune_clip(rng, ("F#6", "C#7"))


def snd_crystal_collect(rng):
    """Glass prisms chiming against each other, bright and high."""
    x = silence(0.6)
    for i, name in enumerate(("E6", "B6", "G#6", "E7")):
        mix(x, fm_bell(hz(name), 0.5, ratio=5.4, index=0.9, tau=0.1), 0.03 * i, 0.28)
    sparkles(x, rng, 0.05, 0.3, 8, ("E7", "G#7", "B7"), 0.08)
    return x


def snd_relic_collect(rng):
    """A gold cup ringing: a low round bell and its octave, with a glint."""
    x = silence(0.9)
    mix(x, fm_bell(hz("A4"), 0.9, ratio=1.41, index=1.4, tau=0.3, index_tau=0.08), 0.0, 0.4)
    mix(x, fm_bell(hz("A5"), 0.8, ratio=2.0, index=0.8, tau=0.22), 0.01, 0.25)
    mix(x, fm_bell(hz("E6"), 0.5, ratio=3.5, index=0.6, tau=0.1), 0.05, 0.15)
    sparkles(x, rng, 0.05, 0.35, 6, ("A7", "E7"), 0.06)
    return with_reverb(x, 0.25, size=0.55, tail=0.25)


def chest_clip(rng, notes: tuple[str, ...], shine: int, gain: float):
    """The latch and the lid, then a run of bells that grows with the chest's rarity."""
    x = silence(1.4)
    mix(x, thump(0.15, 200.0, 90.0, 0.01, 0.03), 0.0, 0.5)
    mix(x, burst(0.02, rng, "bp", 2000.0, 1.0, 0.0003, 0.005), 0.0, 0.3)
    mix(x, creak(0.3, rng), 0.04, 5.0)
    lid = 0.34
    mix(x, thump(0.2, 150.0, 70.0, 0.015, 0.05), lid, 0.45)
    for i, name in enumerate(notes):
        mix(x, fm_bell(hz(name), 0.45, ratio=2.0, index=0.9, tau=0.16), lid + 0.05 + 0.04 * i, 0.22 * gain)
    if shine:
        sparkles(x, rng, lid + 0.15, 0.5, shine, ("D7", "E7", "F#7", "A7"), 0.08)
    return with_reverb(x, 0.3, size=0.6, tail=0.3)


def snd_chest_common(rng):
    """A plain chest: the lid and three bells."""
    return chest_clip(rng, ("A5", "D6", "F#6"), 0, 0.8)


def snd_chest_rare(rng):
    """A rare chest: five bells climbing and a little glitter."""
    return chest_clip(rng, ("A5", "D6", "F#6", "A6", "D7"), 10, 1.0)


def snd_chest_epic(rng):
    """An epic chest: the full run, a held chord and a shower of glitter."""
    x = chest_clip(rng, ("D5", "A5", "D6", "F#6", "A6", "D7"), 24, 1.0)
    for name in ("D6", "F#6", "A6"):
        mix(x, fm_bell(hz(name), 0.8, ratio=2.0, index=0.4, tau=0.3, attack=0.03), 0.6, 0.12)
    return x


# ---------------------------------------------------------------------------------------------
# Music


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
    # 120 beats a minute, twenty-four bars of four: 48 seconds exactly. Two verses of eight bars,
    # then an eight-bar bridge that drops to half time and builds back into the top of the loop.
    beat = 0.5
    bar = 4 * beat
    chords = ["D", "G", "Em", "A", "D", "G", "A", "D", "Bm", "G", "D", "A", "Bm", "G", "Em", "A",
              "Bm", "G", "D", "A", "Bm", "G", "Em", "A"]
    melody = parse_bars([
        "A4:1 D5:.5 E5:.5 F#5:1 A5:1", "B5:1.5 A5:.5 G5:1 D5:1",
        "E5:.5 F#5:.5 G5:1 B4:1 E5:1", "C#5:1 E5:1 A5:2",
        "F#5:1 A5:.5 F#5:.5 D5:1 F#5:1", "G5:1 B5:.5 A5:.5 G5:1 B5:1",
        "A5:1.5 G5:.5 F#5:1 E5:1", "D5:2 F#5:.5 E5:.5 D5:.5 C#5:.5",
        "F#5:1.5 E5:.5 D5:1 B4:1", "D5:1 G5:1 B5:1.5 A5:.5",
        "A5:1 F#5:1 D5:1 F#5:1", "E5:1.5 F#5:.5 E5:1 C#5:1",
        "D5:.5 E5:.5 F#5:1 B5:1 A5:1", "G5:1 F#5:.5 G5:.5 B5:1 D6:1",
        "B5:1 G5:1 E5:1 G5:1", "A5:1.5 G5:.5 F#5:.5 E5:.5 C#5:1",
        "F#5:2 D5:1 B4:1", "D5:1.5 E5:.5 G5:2",
        "F#5:1 A5:1 F#5:1 E5:.5 D5:.5", "E5:3 C#5:1",
        "D5:.5 C#5:.5 B4:1 F#5:1 B5:1", "B5:1.5 A5:.5 G5:1 D5:1",
        "E5:1 G5:1 B5:1 A5:.5 G5:.5", "A5:1.5 G5:.5 E5:1 C#5:1",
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
        fill = b in (7, 15, 23)
        half_time = 16 <= b < 20  # the bridge opens quietly and picks the groove up again at bar 20
        if half_time:
            place("drums", drum_kit["kick"], base, 0.75, 0.002)
            place("drums", drum_kit["slap"], base + 2, 0.4, 0.003)
            for e in range(4):
                place("drums", rng.choice(drum_kit["tamb"]), base + e + 0.5, 0.1 * rng.uniform(0.85, 1.1), 0.004)
        else:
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
        if b in (0, 8, 16):
            place("drums", crash, base, 0.07)

        for k, which, length in ((0, 0, 0.9), (1, 1, 0.45), (1.5, 0, 0.45), (2, 0, 0.9), (3, 1, 0.45),
                                 (3.5, 2, 0.45)):
            name = bass_notes[chord][which]
            note = cache.get(("bass", name, length), lambda: bass_note(hz(name), length * beat, rng))
            place("bass", note, base + k, 0.55 if k in (0, 2) else 0.42, 0.002)

        voicing = lute_voicing[chord]
        for e, which in enumerate((0, 1, 2, 3, 2, 1, 2, 3)):
            if half_time and e % 2:
                continue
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
                place("pad", note, base, 0.08 if b >= 16 else 0.05)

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


# ---------------------------------------------------------------------------------------------
# Listening by numbers: what the generator refuses to write.


def fft(x: list[complex]) -> list[complex]:
    """Iterative radix-2 transform; the length must be a power of two."""
    n = len(x)
    a = list(x)
    j = 0
    for i in range(1, n):
        bit = n >> 1
        while j & bit:
            j ^= bit
            bit >>= 1
        j |= bit
        if i < j:
            a[i], a[j] = a[j], a[i]
    size = 2
    while size <= n:
        w = complex(math.cos(-TAU / size), math.sin(-TAU / size))
        half = size // 2
        for start in range(0, n, size):
            wk = 1.0 + 0.0j
            for k in range(half):
                u = a[start + k]
                v = a[start + k + half] * wk
                a[start + k] = u + v
                a[start + k + half] = u - v
                wk *= w
        size *= 2
    return a


SPECTRUM_SIZE = 8192


def spectrum(x: list[float]) -> tuple[float, float, float]:
    """Centroid in hertz, and the shares of energy below 40 Hz and above 12 kHz, of the loudest stretch."""
    size = SPECTRUM_SIZE
    if len(x) > size:
        step = size // 4
        start = max(range(0, len(x) - size + 1, step), key=lambda s: sum(v * v for v in x[s:s + size:8]))
        x = x[start:start + size]
    window = [v * (0.5 - 0.5 * math.cos(TAU * i / size)) for i, v in enumerate(x)] + [0.0] * (size - len(x))
    bins = fft([complex(v) for v in window])[: size // 2]
    power = [abs(b) ** 2 for b in bins]
    total = sum(power) or 1e-30
    width = RATE / size
    centroid = sum(i * width * p for i, p in enumerate(power)) / total
    low = sum(p for i, p in enumerate(power) if i * width < 40.0) / total
    high = sum(p for i, p in enumerate(power) if i * width > 12000.0) / total
    small = sum(p for i, p in enumerate(power) if i * width > 300.0) / total
    return centroid, low, high, small


def rms(x: list[float]) -> float:
    return math.sqrt(sum(v * v for v in x) / max(1, len(x)))


MIN_LOOP_SECONDS = 45.0
LSB = 1.0 / 32767.0


def check(name: str, channels: list[list[float]], loops: bool) -> tuple[str, list[str]]:
    """What a careful listener would notice, measured: clipping, clicks at the ends or the seam, hard
    onsets, wasted rumble or harsh hiss. Returns a summary and the faults found."""
    faults = []
    peak = max(max(abs(v) for v in ch) for ch in channels)
    if peak >= 10.0 ** (-0.5 / 20.0):
        faults.append(f"peak {db(peak):.2f} dBFS leaves no headroom")
    for ch in channels:
        run = longest = 0
        for v in ch:
            run = run + 1 if abs(v) >= peak - LSB else 0
            longest = max(longest, run)
        if longest >= 3:
            faults.append(f"{longest} samples flat at the peak: clipped")
            break
    mono = channels[0]
    centroid, low, high, small = spectrum(mono)
    if low > 0.08:
        faults.append(f"{low * 100:.0f} % of the energy below 40 Hz: rumble no speaker plays")
    if high > 0.1:
        faults.append(f"{high * 100:.0f} % of the energy above 12 kHz: harsh")
    if small < 0.03:
        faults.append(f"{small * 100:.1f} % of the energy above 300 Hz: a phone's speaker plays next to nothing")
    if loops:
        seconds = len(mono) / RATE
        if name.startswith("music") and seconds < MIN_LOOP_SECONDS:
            faults.append(f"a loop of {seconds:.1f} s repeats too soon")
        near = count(0.01)
        for ch in channels:
            seam = abs(ch[0] - ch[-1])
            local = max(abs(ch[i + 1] - ch[i]) for i in list(range(len(ch) - near, len(ch) - 1)) + list(range(near)))
            if seam > 1.5 * local + 2 * LSB:
                faults.append(f"the seam steps {seam / LSB:.0f} LSB where the music steps {local / LSB:.0f}")
            # The level may change across the seam, a downbeat lands there, but no more than it does
            # across some other moment of the loop: the seam must not be the one gap or jump in it.
            edge = count(0.05)
            jumps = [abs(db(rms(ch[i:i + edge])) - db(rms(ch[i - edge:i]))) for i in range(edge, len(ch) - edge, edge)]
            seam_jump = abs(db(rms(ch[:edge])) - db(rms(ch[-edge:])))
            if seam_jump > max(jumps) + 0.5:
                faults.append(f"the level jumps {seam_jump:.1f} dB across the seam, {max(jumps):.1f} dB at most elsewhere")
    else:
        if abs(mono[0]) > 4 * LSB or abs(mono[-1]) > 4 * LSB:
            faults.append("does not start and end in silence")
        onset = rms(mono[:count(0.0005)])
        if onset > 0.25 * peak:
            faults.append(f"starts at {db(onset / peak):.1f} dB of its peak within half a millisecond")
        if db(rms(mono[-count(0.01):])) > -40.0:
            faults.append("is cut off while still sounding")
    return (f"centroid {centroid:6.0f} Hz  low {low * 100:4.1f} %  high {high * 100:4.1f} %"
            f"  above 300 Hz {small * 100:4.1f} %"), faults


# ---------------------------------------------------------------------------------------------


INTERFACE = ("button", "popup", "info", "close_popup", "scene_open", "navigation", "top_navigation", "select_hero",
             "perk_upgrade", "perk_upgrade_locked", "perk_unlock_break", "rune_upgrade_success",
             "rune_upgrade_fail")
BATTLE = ("boss_appear", "stage_complete", "coin_collect", "coin_collect_2", "coin_collect_3", "gem_collect",
          "mana_collect", "dust_collect", "crystal_collect", "relic_collect", "rune_1", "rune_2", "rune_3",
          "chest_common", "chest_rare", "chest_epic", "level_up", "level_up_out")
MUSIC = {"music_battle": render_battle_music}


def one_shots():
    """Every one-shot by name: its maker and its peak level."""
    for name in INTERFACE:
        yield name, globals()[f"snd_{name}"], INTERFACE_PEAK_DB
    for name in BATTLE:
        yield name, globals()[f"snd_{name}"], EFFECT_PEAK_DB
    for kind, clips, makers in [(kind, FIGHTER_CLIPS, makers) for kind, makers in FIGHTERS.items()] + \
            [(kind, HERO_EXTRA_CLIPS, makers) for kind, makers in HERO_EXTRAS.items()]:
        for clip, make in zip(clips, makers):
            name = f"{kind}_{clip}"
            yield name, (lambda rng, make=make: attack_envelope(make(rng))), FIGHTER_PEAK_DB
            if takes_twice(name):
                yield name + ALT_TAKE_SUFFIX, (lambda rng, make=make: attack_envelope(
                    retune(make(rng), ALT_TAKE_PITCH))), FIGHTER_PEAK_DB


def main(argv: list[str]) -> int:
    wanted = set(argv[1:])
    OUT_DIR.mkdir(parents=True, exist_ok=True)
    failed = []

    def write(name: str, channels: list[list[float]], loops: bool) -> None:
        path = OUT_DIR / f"{name}.wav"
        write_wav(path, channels)
        summary, faults = check(name, channels, loops)
        print(report(path, channels, loops=loops) + "  " + summary, flush=True)
        for fault in faults:
            print(f"    {name}: {fault}", flush=True)
            failed.append(name)

    for name, make, peak in one_shots():
        if wanted and name not in wanted:
            continue
        write(name, [finish(make(random.Random(f"brindlemark:{name}")), peak)], loops=False)
    for name, render in MUSIC.items():
        if wanted and name not in wanted:
            continue
        write(name, render(), loops=True)
    if failed:
        print(f"{len(set(failed))} sounds fail the check", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

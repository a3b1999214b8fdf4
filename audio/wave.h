#pragma once

// The voices the synthesizer plays a tone with.
enum class Wave {
    Sine,
    Soft,      // sine with a little second harmonic: round, warm
    Triangle,  // odd harmonics falling off fast: mellow, reedy
    Bell,      // inharmonic partials, the upper ones dying first: chimes, coins
    Marimba,   // a sine with a short bright overtone: wooden taps
    Glass,     // pure partials an octave and a twelfth up: soft glass
    Pad,       // two slightly detuned voices that beat slowly, with a soft octave
};

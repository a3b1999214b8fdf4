#pragma once

// How a layer's level moves over its length.
struct Envelope {
    float attack = 0.004f;
    float decay = 0.0f;  // time constant of the exponential fall; 0 holds the level
    float release = 0.02f;
    bool swell = false;  // a sin² hump over the whole length (whooshes)
};

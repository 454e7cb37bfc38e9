#pragma once
// One step of a white dot's orbit around its home position.
struct button;

// Advances the dot's phase by its phase step and moves drawPos to homePos + shaper * trig / 2.5, per
// axis: trig is the sine (math 0) or the cosine (math 1) of the phase, or stays as it is. The product
// is a float, the division and the sum are done in double and stored as float. The loader applies it
// once to every new dot; every frame of play applies it again.
void orbitStep(button& dot);

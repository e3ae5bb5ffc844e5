#pragma once
// The pack's small value types for tunables: a value with a range, and a value with a reset origin.

// A tunable with its allowed range.
struct zkFloatMinMax {
    float min = 0;
    float max = 0;
    float current = 0;

    zkFloatMinMax() = default;
    zkFloatMinMax(float min_, float max_, float current_) : min(min_), max(max_), current(current_) {}
    // Both bounds belong to the range.
    bool IsInRange(float value) const { return min <= value && value <= max; }
};

// A tunable changed at run time and reset to the designer's value by its owner.
struct zkFloatOrigin {
    float origin = 0;
    float current = 0;

    zkFloatOrigin() = default;
    // The value in use starts at the origin; the second argument is not used.
    zkFloatOrigin(float origin_, float /*current*/) : origin(origin_), current(origin_) {}
};

struct zkIntOrigin {
    int origin = 0;
    int current = 0;

    zkIntOrigin() = default;
    zkIntOrigin(int origin_, int current_) : origin(origin_), current(current_) {}
};

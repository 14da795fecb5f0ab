#pragma once

namespace Data::Play {

// A board direction as a pair of floats; the model uses only the four unit directions.
struct Direction {
    float X = 0.0f;
    float Y = 0.0f;

    static constexpr Direction Up() { return {0.0f, 1.0f}; }
    static constexpr Direction Down() { return {0.0f, -1.0f}; }
    static constexpr Direction Left() { return {-1.0f, 0.0f}; }
    static constexpr Direction Right() { return {1.0f, 0.0f}; }

    // Directions count as the same when they are closer than 1e-5 (compared squared).
    constexpr bool SameAs(const Direction& other) const {
        const float dx = X - other.X;
        const float dy = Y - other.Y;
        return dx * dx + dy * dy < 9.99999944e-11f;
    }
    constexpr bool operator==(const Direction& other) const { return SameAs(other); }
};

}  // namespace Data::Play

#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

// Reads the value shapes that content files use. Each returns false and says why in error when the JSON
// does not have the shape (the value is then left as it was).
//   numbers: 1, 2.5; vectors: [x, y] or [x, y, z] (a missing z is 0); colours: [r, g, b] or [r, g, b, a]
//   with channels in 0..1, or "#RRGGBB" / "#RRGGBBAA".
class JsonRead {
public:
    using Json = nlohmann::json;

    static bool Bool(const Json& value, bool& out, std::string& error);
    // Whole numbers (also 3.0); refused outside the target's range. Floats are refused when infinite, NaN or
    // beyond the float range.
    static bool Int(const Json& value, int64_t& out, std::string& error);
    static bool Int32(const Json& value, int32_t& out, std::string& error);
    static bool Float(const Json& value, float& out, std::string& error);
    static bool Double(const Json& value, double& out, std::string& error);
    static bool String(const Json& value, std::string& out, std::string& error);
    static bool Vec2(const Json& value, Vector2& out, std::string& error);
    static bool Vec3(const Json& value, Vector3& out, std::string& error);
    static bool Colour(const Json& value, Color& out, std::string& error);
    // A number, or [min, max] for a range drawn from (both ends equal for a plain number).
    static bool Range(const Json& value, float& min, float& max, std::string& error);

    // The text of a JSON value for log lines, cut to a readable length.
    static std::string Show(const Json& value);
};

}  // namespace Engine

#include "engine/template/JsonRead.h"

#include <cctype>

namespace Engine {
namespace {

bool HexByte(const std::string& s, size_t at, uint8_t& out) {
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    int hi = digit(s[at]), lo = digit(s[at + 1]);
    if (hi < 0 || lo < 0) return false;
    out = static_cast<uint8_t>(hi * 16 + lo);
    return true;
}

bool Floats(const nlohmann::json& value, size_t minCount, size_t maxCount, float* out, std::string& error) {
    if (!value.is_array() || value.size() < minCount || value.size() > maxCount) {
        error = "expected an array of " + std::to_string(minCount) +
                (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers, got " +
                JsonRead::Show(value);
        return false;
    }
    for (size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) {
            error = "expected numbers, got " + JsonRead::Show(value);
            return false;
        }
        out[i] = value[i].get<float>();
    }
    return true;
}

}  // namespace

bool JsonRead::Bool(const Json& value, bool& out, std::string& error) {
    if (!value.is_boolean()) {
        error = "expected true or false, got " + Show(value);
        return false;
    }
    out = value.get<bool>();
    return true;
}

bool JsonRead::Int(const Json& value, int64_t& out, std::string& error) {
    if (value.is_number_integer()) {
        out = value.get<int64_t>();
        return true;
    }
    if (value.is_number_float()) {
        double d = value.get<double>();
        if (d == static_cast<double>(static_cast<int64_t>(d))) {
            out = static_cast<int64_t>(d);
            return true;
        }
    }
    error = "expected a whole number, got " + Show(value);
    return false;
}

bool JsonRead::Float(const Json& value, float& out, std::string& error) {
    if (!value.is_number()) {
        error = "expected a number, got " + Show(value);
        return false;
    }
    out = value.get<float>();
    return true;
}

bool JsonRead::Double(const Json& value, double& out, std::string& error) {
    if (!value.is_number()) {
        error = "expected a number, got " + Show(value);
        return false;
    }
    out = value.get<double>();
    return true;
}

bool JsonRead::String(const Json& value, std::string& out, std::string& error) {
    if (!value.is_string()) {
        error = "expected a text, got " + Show(value);
        return false;
    }
    out = value.get<std::string>();
    return true;
}

bool JsonRead::Vec2(const Json& value, Vector2& out, std::string& error) {
    float f[2];
    if (!Floats(value, 2, 2, f, error)) return false;
    out = {f[0], f[1]};
    return true;
}

bool JsonRead::Vec3(const Json& value, Vector3& out, std::string& error) {
    float f[3] = {0, 0, 0};
    if (!Floats(value, 2, 3, f, error)) return false;
    out = {f[0], f[1], f[2]};
    return true;
}

bool JsonRead::Colour(const Json& value, Color& out, std::string& error) {
    if (value.is_string()) {
        const std::string s = value.get<std::string>();
        uint8_t c[4] = {0, 0, 0, 255};
        bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#';
        for (size_t i = 0; ok && 1 + i * 2 < s.size(); ++i) ok = HexByte(s, 1 + i * 2, c[i]);
        if (!ok) {
            error = "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + Show(value);
            return false;
        }
        out = Color::FromBytes(c[0], c[1], c[2], c[3]);
        return true;
    }
    float f[4] = {0, 0, 0, 1};
    if (!Floats(value, 3, 4, f, error)) {
        error = "expected a colour [r, g, b(, a)] or \"#RRGGBB(AA)\", got " + Show(value);
        return false;
    }
    out = {f[0], f[1], f[2], f[3]};
    return true;
}

bool JsonRead::Range(const Json& value, float& min, float& max, std::string& error) {
    if (value.is_number()) {
        min = max = value.get<float>();
        return true;
    }
    float f[2];
    if (!Floats(value, 2, 2, f, error)) {
        error = "expected a number or [min, max], got " + Show(value);
        return false;
    }
    min = f[0];
    max = f[1];
    return true;
}

std::string JsonRead::Show(const Json& value) {
    std::string text = value.dump();
    if (text.size() > 60) text = text.substr(0, 57) + "...";
    return text;
}

}  // namespace Engine

#pragma once
#include <map>
#include <optional>
#include <string>

namespace Engine {

// Per-renderer material values that override the material's own ("_Gray" for the gray shader), so one material
// serves many sprites with different values.
class MaterialPropertyBlock {
public:
    void SetFloat(const std::string& name, float value) { _floats[name] = value; }
    // The value, or 0 when it was never set.
    float GetFloat(const std::string& name) const { return TryGetFloat(name).value_or(0.0f); }
    std::optional<float> TryGetFloat(const std::string& name) const {
        auto it = _floats.find(name);
        return it == _floats.end() ? std::nullopt : std::optional<float>(it->second);
    }
    bool HasFloat(const std::string& name) const { return _floats.count(name) != 0; }
    bool isEmpty() const { return _floats.empty(); }
    void Clear() { _floats.clear(); }
    bool operator==(const MaterialPropertyBlock& o) const { return _floats == o._floats; }

private:
    std::map<std::string, float> _floats;
};

}  // namespace Engine

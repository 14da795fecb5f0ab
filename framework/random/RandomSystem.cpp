#include "framework/random/RandomSystem.h"

#include <cmath>

#include "engine/math/Wrap32.h"
#include "framework/log/D.h"

namespace Utils {

int32_t RandomSystem::GetRandom(int32_t min, int32_t max) {
    if (max < min) {
        D::Error("随机数输入错误，max{0},min{1},min必须小于max", max, min);
        return min;
    }
    if (_oldValue == -1) {
        D::Error("随机数输入错误，没设定随机数");
        return min;
    }
    // 32-bit wrapping arithmetic: nothing overflows a signed type.
    int32_t signedT = Engine::WrapAdd(Engine::WrapMul(_oldValue, _a), _b);
    if (signedT < 0) signedT = Engine::WrapSub(0, signedT);  // -2^31 stays -2^31
    // Remainder with the sign of t; only -2^31 is still negative here and it gives 0.
    _oldValue = signedT % _m;
    if (_oldValue < 0) _oldValue = -_oldValue;
    if (max > min) {
        const uint32_t span = Engine::WrapSpan(min, max);
        return Engine::WrapOffset(min, static_cast<uint32_t>(_oldValue) % span);
    }
    return min;
}

void RandomSystem::SetSeed(int32_t seed) {
    _oldValue = seed;
    _seed = seed;
}

int32_t RandomSystem::ResetSeed() {
    int32_t seed = ConvertDateTimeInt(std::time(nullptr));
    SetSeed(seed);
    return seed;
}

int32_t RandomSystem::ConvertDateTimeInt(std::time_t utcNow) {
    // The local wall-clock time minus the local wall-clock time of the epoch instant: the POSIX time stamp,
    // shifted by however much the zone's offset now differs from its offset in 1970.
    auto offsetAt = [](std::time_t t) {
        std::tm local{};
        return localtime_r(&t, &local) ? static_cast<double>(local.tm_gmtoff) : 0.0;
    };
    double seconds = static_cast<double>(utcNow) + offsetAt(utcNow) - offsetAt(0);
    double truncated = std::trunc(seconds);
    if (truncated > 2147483647.0) truncated = 2147483647.0;
    if (truncated < -2147483648.0) truncated = -2147483648.0;
    return static_cast<int32_t>(truncated);
}

}  // namespace Utils

/*
 * Answers whether the screen is closer to square than LowAspectRatio, through one implementation
 * that is built on demand and remembers its answer together with the size it was measured at. A
 * query compares that size with the current one and measures again on a difference.
 */
#include "platform/game/DeviceDefine.h"

#include <algorithm>

#include "engine/core/Screen.h"

namespace Platform {

namespace {

// The desktop stand-in of the device: the window is the screen.
class DeviceDesktop : public DeviceDefine::IDeviceImpl {
public:
    DeviceDesktop() { Measure(); }

    bool IsLowAspectRatioImpl() override {
        if (Engine::Screen::Width() != _width || Engine::Screen::Height() != _height) Measure();
        return _isLowAspectRatio;
    }

private:
    void Measure() {
        _width = Engine::Screen::Width();
        _height = Engine::Screen::Height();
        _isLowAspectRatio = DeviceDefine::IsLowAspectRatio(_width, _height);
    }

    int32_t _width = 0;
    int32_t _height = 0;
    bool _isLowAspectRatio = false;
};

}  // namespace

void DeviceDefine::Init() { _deviceImpl = std::make_unique<DeviceDesktop>(); }

bool DeviceDefine::IsLowAspectRatio() {
    if (!_deviceImpl) Init();
    return _deviceImpl->IsLowAspectRatioImpl();
}

bool DeviceDefine::IsLowAspectRatio(int32_t width, int32_t height) {
    const int32_t longSide = std::max(width, height);
    const int32_t shortSide = std::min(width, height);
    if (shortSide <= 0) return false;
    // The float division keeps the fraction: 1024 by 768 gives 1.33, below 1.58, so true; 1920 by
    // 1080 gives 1.78, so false.
    return static_cast<float>(longSide) / static_cast<float>(shortSide) < LowAspectRatio;
}

void DeviceDefine::Release() { _deviceImpl.reset(); }

}  // namespace Platform

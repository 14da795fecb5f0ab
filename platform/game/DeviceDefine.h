#pragma once
#include <cstdint>
#include <memory>

namespace Platform {

// Facts about the device, behind one implementation made by Init. On the desktop the window stands in for the
// phone's screen and can be resized, so the shape is measured again whenever the screen size has changed.
class DeviceDefine {
public:
    // A long side below this many times the short side counts as a low aspect ratio (a tablet-like screen).
    static constexpr float LowAspectRatio = 1.58f;

    // The device implementation of the facts.
    class IDeviceImpl {
    public:
        virtual ~IDeviceImpl() = default;
        virtual bool IsLowAspectRatioImpl() = 0;
    };

    // Builds the implementation, which measures the screen at once.
    static void Init();
    // True when the screen's long side divided by its short side is below LowAspectRatio (false for a screen
    // without a size). Builds the implementation on first use when Init has not run.
    static bool IsLowAspectRatio();
    // Whether a screen of that size has a low aspect ratio.
    static bool IsLowAspectRatio(int32_t width, int32_t height);
    // Drops the implementation (tests).
    static void Release();

private:
    static inline std::unique_ptr<IDeviceImpl> _deviceImpl;
};

}  // namespace Platform

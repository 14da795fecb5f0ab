#include "engine/input/ScreenSpace.h"

#include "engine/core/Screen.h"

namespace Engine {

float ScreenSpace::PixelsPerUnit(const Camera* /*camera*/) {
    const float height = Screen::Height() > 0 ? static_cast<float>(Screen::Height()) : ReferenceHeight;
    return height / (ReferenceHeight / ReferencePixelsPerUnit);
}

Vector3 ScreenSpace::ScreenToWorld(Vector3 screen, const Camera* camera) {
    const float ppu = PixelsPerUnit(camera);
    const float halfW = static_cast<float>(Screen::Width()) * 0.5f;
    const float halfH = static_cast<float>(Screen::Height()) * 0.5f;
    return {(screen.x - halfW) / ppu, (screen.y - halfH) / ppu, CameraZ + screen.z};
}

Vector3 ScreenSpace::WorldToScreen(Vector3 world, const Camera* camera) {
    const float ppu = PixelsPerUnit(camera);
    const float halfW = static_cast<float>(Screen::Width()) * 0.5f;
    const float halfH = static_cast<float>(Screen::Height()) * 0.5f;
    return {world.x * ppu + halfW, world.y * ppu + halfH, world.z - CameraZ};
}

}  // namespace Engine

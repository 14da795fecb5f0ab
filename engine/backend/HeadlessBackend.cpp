/*
 * Steps the frame loop with a constant time step, looking for a signal, the frame limit and a
 * requested quit before each step.
 */
#include "engine/backend/HeadlessBackend.h"

#include "engine/Log.h"
#include "engine/backend/QuitSignal.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

#include <string>

namespace Engine {

int HeadlessBackend::Run(const RunOptions& options) {
    QuitSignal::Install();
    Log::Info("[Engine] Headless run" +
              (options.Frames >= 0 ? " of " + std::to_string(options.Frames) + " frames" : std::string()));
    for (;;) {
        if (QuitSignal::Received()) RequestQuit();
        // Tested before Step, so a limit of 0 is already met on the first pass.
        if (options.Frames >= 0 && Time::frameCount() >= options.Frames) RequestQuit();
        if (DeliverQuitIfRequested()) break;
        if (!Step(FrameSeconds)) break;
    }
    if (options.AfterLastFrame) options.AfterLastFrame();
    Scene::Clear();
    return 0;
}

}  // namespace Engine

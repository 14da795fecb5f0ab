#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/DelayedTasks.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Component;
}

namespace Logic::Play {

class BasePlayCmd;
// Commands are shared: by the engine's lists and by whatever a command started (tweens, delays, routines),
// whose callbacks hold a weak handle and do nothing once the command is gone or stopped.
using PlayCmdPtr = std::shared_ptr<BasePlayCmd>;

// Base of every play command. The creator constructs it (with std::make_shared), calls its own Init (model work
// at once, animation started) and queues it with PlayManager::AddCmd; the engine steps it once per frame until
// IsDone.
class BasePlayCmd : public std::enable_shared_from_this<BasePlayCmd> {
public:
    virtual ~BasePlayCmd() = default;
    BasePlayCmd(const BasePlayCmd&) = delete;
    BasePlayCmd& operator=(const BasePlayCmd&) = delete;

    bool IsDone = false;

    // One step, once per frame while the command runs.
    virtual void OnUpdate() = 0;
    // Ends the command.
    virtual void Done() { IsDone = true; }
    // The engine dropped the command without finishing it (a cleared game): everything it started is stopped
    // (tweens killed without completing, delays cancelled, routines stopped) so none of it reaches the next game.
    virtual void Stop();
    // True once Stop ran; callbacks that still arrive check it.
    bool IsStopped() const { return _stopped; }

protected:
    BasePlayCmd() = default;

    // Remembers what the command started, so that Stop can end it.
    void Track(const Engine::Tween& tween) { _tweens.push_back(tween); }
    void Track(const Engine::DelayHandle& delay) { _delays.push_back(delay); }
    void Track(Engine::Component* host, Engine::RoutineHandle routine);

    // A callback that runs fn on this command while it lives and has not been stopped; holds a weak handle only.
    template <class Self, class F>
    std::function<void()> Guard(Self* self, F fn) {
        std::weak_ptr<BasePlayCmd> weak = weak_from_this();
        return [weak, self, fn = std::move(fn)]() {
            PlayCmdPtr alive = weak.lock();
            if (!alive || alive->IsStopped()) return;
            fn(self);
        };
    }

private:
    struct RoutineEntry {
        Engine::Ref<Engine::Component> host;
        Engine::RoutineHandle handle;
    };
    std::vector<Engine::Tween> _tweens;
    std::vector<Engine::DelayHandle> _delays;
    std::vector<RoutineEntry> _routines;
    bool _stopped = false;
};

}  // namespace Logic::Play

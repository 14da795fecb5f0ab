/*
 * Turns engine callbacks into lines of text, so that a test can give several objects the same
 * vector and compare the order of calls across them.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

// A component that writes "name.Event" into a shared log for every engine call it receives.
class Recorder : public Engine::Component {
public:
    explicit Recorder(std::vector<std::string>* log) : _log(log) {}

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override { Write("Update"); }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Write(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Write("Quit"); }

private:
    void Write(const char* event) { _log->push_back(gameObject()->name() + "." + event); }
    // Not owned: the vector must outlive the component, because even OnDestroy still writes to it.
    std::vector<std::string>* _log;
};

#pragma once
#include "engine/scene/Ref.h"
#include "engine/template/FieldBinder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/BaseBehaviour.h"

namespace UI {

// The loading screen of the start scene: its own canvas above every page layer, covering the window and taking
// every touch from launch until start-up closes it. Its bar follows the start-up steps.
class Loading : public Utils::BaseBehaviour {
public:
    static inline Loading* Instance = nullptr;

    // Activates the loading screen (it is active from launch; nobody calls this).
    void Show();
    // Hides the loading screen, then clears the screen manager's loading flag and dispatches OnLoadingEnd.
    void Close();
    // The bar's share shown now (0 to 1).
    float Progress() const { return _shown; }

    static void Describe(Engine::FieldBinder<Loading>& b);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The bar (a sliced image whose right anchor follows the progress) and its percentage label; either may be
    // absent.
    Engine::Ref<Engine::Image> _progress;
    Engine::Ref<Engine::Text> _progressText;
    float _shown = 0.0f;
};

}  // namespace UI

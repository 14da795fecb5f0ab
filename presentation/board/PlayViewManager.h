#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/util/BaseBehaviour.h"
#include "presentation/effects/PfxInfo.h"
#include "puzzle/model/BlockGenerator.h"
#include "puzzle/model/PlayEnums.h"
#include "puzzle/model/PlayHintData.h"

namespace Engine {
class Transform;
}
namespace Data::Play {
class BlockData;
class ElementData;
}  // namespace Data::Play
namespace Pfx {
class MsgPfxData;
class BombScoreTipPfxData;
}  // namespace Pfx

namespace Board {

class BlockPanelView;
class BlockView;
class ElementView;
class GridView;

// The single entry to the board presentation: the component of the play view. It sets the board's scale for
// the screen, creates and owns the grid view and the block panel, forwards the panel's operations, and turns
// taps on the board into cell clicks. It also owns the idle placement hint (a timer, and a routine that shows a
// translucent copy of the block in use turning and gliding onto its best cell under a bubble), the lightning
// hints kept per panel slot, the lightning tip arrow, the board shake and the score tips.
class PlayViewManager : public Utils::BaseBehaviour {
public:
    // The facade, set at creation and cleared when it is destroyed.
    static inline PlayViewManager* Instance = nullptr;

    // The board view it created.
    Board::GridView* GridView = nullptr;
    // The block panel view it created.
    BlockPanelView* BlockPanel = nullptr;

    // World position of grid cell (x, y).
    Engine::Vector3 GetCellPos(int32_t x, int32_t y) const;
    // A new game: the board and the panel emptied.
    void Reload();
    // After a saved game was loaded: the board and the panel rebuilt from the model.
    void Restore();

    // ---- the block panel ----
    // The view of a block just put into its panel slot.
    void AddBlockView(::Data::Play::BlockData* data);
    // The block views of the Middle, Left and Right slots (null when empty).
    BlockView* GetUseBlock() const;
    BlockView* GetPreBlock() const;
    BlockView* GetNextBlock() const;
    // A refused block flies back to its slot.
    void UseBack(::Data::Play::BlockData* data);
    // A placed block's view leaves its slot.
    void UseDone(::Data::Play::WaitBlockType type);
    // An element view from the panel's pools, under parent, bound to the element.
    ElementView* CreateElementView(::Data::Play::ElementData* data, Engine::Transform* parent);
    // Back into the panel's pools.
    void PushElementView(ElementView* view);
    // The scale given to the board: 1 on short screens, else the width match capped at 1.
    static float BoardScale();

    // ---- effects ----
    // The combo banner (the effect manager's).
    void PlayComboPfx(int32_t combos);
    // A counting score tip over the board's centre, then the combo sound.
    void PlayScorePfx(int32_t score, int32_t comboNum);
    // The bomb score counter over the board's centre (replacing the one shown), then the combo sound.
    void PlayBombScorePfx(int32_t score, int32_t comboNum, int32_t num, int32_t lastScore);
    // The sound of a combo count: none (nullopt) for 0 and below, 111..116 for 1..6, 116 above.
    static std::optional<int32_t> ComboSound(int32_t comboNum);
    // Shakes the board vertically; a new shake ends the running one, and every shake ends at the board's home.
    void GridShake(float duration, float strength, int32_t vibrato);

    // ---- the idle hint ----
    // canTimer: arms the idle timer for the current level (or the good-job delay); play: shows the hint of the
    // block in use after delay when it eliminates or links.
    void CheckHint(bool play, bool canTimer, float delay);
    // Shows (or restarts) the idle hint of the block in use after delay.
    void PlayHint(float delay);
    // Ends the idle hint's routine, copy and bubble; clearTime also switches the timer off.
    void HideHint(bool clearTime);

    // ---- the lightning hints ----
    // Recomputes, per slot, the board views the best placement of each lightning block would clear.
    void FindHintForLightning(::Data::Play::BlockData* left, ::Data::Play::BlockData* middle,
                              ::Data::Play::BlockData* right, ::Data::Play::BlockData* holder);
    // The holder takes (a copy of) the lightning hint list of the slot whose block went there.
    void UpdateForHolder(::Data::Play::WaitBlockType type);
    // Removes every highlight; clear also empties the lists.
    void HideLightningHint(bool clear);
    // The pointing arrow over a cell for 3 s.
    void PlayLightningArrow(int32_t x, int32_t y);
    void HideLightningArrow();

    // A copy of a block in use for hints: new elements of the same kinds, places, colours and sub-types (born in
    // the analytics round), a block of group -1 with the same shape facts, born Use, with the same turn count.
    static std::shared_ptr<::Data::Play::BlockData> CopyUseBlock(const ::Data::Play::BlockData& source);

    // The bubble's text key for a hint result.
    static const char* HintTextKey(const ::Data::Play::PlayHintData& hint);
    // The turns the hint shows: animated quarter turns from the block in use's direction to the hint's, and
    // whether a silent half turn comes first (a block that looks the same after half a turn).
    struct HintTurns {
        int32_t animated = 0;
        bool halfFirst = false;
    };
    static HintTurns TurnsToShow(int32_t hintRotate, int32_t useDir, bool fourDirSymmetry, bool twoDirSymmetry);

    // ---- state, for the tutorial and tests ----
    float HintTimer() const { return _timer; }
    float HintTargetTime() const { return _tarTimer; }
    bool IsHintRunning() const;
    BlockView* HintView() const { return _blockView.Get(); }
    ::Data::Play::BlockData* HintBlock() const { return _blockData.get(); }
    const Pfx::PfxInfoRef& HintBubble() const { return _tipPfxInfo; }
    // The lightning hint list of a slot (null when it has none).
    const std::vector<ElementView*>* LightElementViews(::Data::Play::BlockPos pos) const;
    const Pfx::PfxInfoRef& BombScoreTip() const { return _bombPfxInfo; }
    const Pfx::PfxInfoRef& LightningArrow() const { return _pfxInfo; }
    // The board's local position before the first shake.
    std::optional<Engine::Vector3> GridHome() const { return _gridHome; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnTap(Engine::Vector3 worldPos);
    // Searches the best placement of the block in use; null without a model or a block in use.
    const ::Data::Play::PlayHintData* FindUseBlockHint() const;
    Engine::Routine HintSequence(::Data::Play::PlayHintData hint, Engine::Ref<BlockView> view,
                                 std::shared_ptr<::Data::Play::BlockData> data, float delay);
    void StartHintSequence(const ::Data::Play::PlayHintData& hint, float delay);
    void StopHintSequence();
    static void PlayComboSound(int32_t comboNum);

    Pfx::PfxInfoRef _bombPfxInfo;
    std::shared_ptr<Pfx::BombScoreTipPfxData> _bombData;
    std::shared_ptr<::Data::Play::BlockData> _blockData;
    Engine::Ref<BlockView> _blockView;
    // The block in use the copy was made from: a copy is reused only while it is still in use.
    std::weak_ptr<::Data::Play::BlockData> _copiedFrom;
    Engine::RoutineHandle _hintRoutine{};
    Pfx::PfxInfoRef _tipPfxInfo;
    std::shared_ptr<Pfx::MsgPfxData> _tipPfxData;
    float _timer = 0.0f;
    float _tarTimer = 0.0f;
    std::array<std::optional<std::vector<ElementView*>>, 4> _lightElementView;
    Pfx::PfxInfoRef _pfxInfo;
    std::optional<Engine::Vector3> _gridHome;
    Engine::Tween _shake;
};

}  // namespace Board

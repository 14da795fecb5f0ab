#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "puzzle/model/CellPos.h"
#include "puzzle/model/OrderedMap.h"
#include "puzzle/model/PlayEnums.h"
#include "tutorial/DragGuideOperate.h"
#include "tutorial/GuideGroup.h"
#include "tutorial/GuideGroupConfig.h"

namespace Logic::Guide {

class GuideAction;

// The tutorial's scheduler: a queue of pending guides, the running tutorial groups (updated every frame), and the
// tutorial's answers to the game (may this block be dragged, is this the lesson's drop cell, may the idle hint
// run). Groups start only from queued work and queued work starts only while no group runs, so one group runs at
// a time. Every registry and the group map enumerate in insertion order. A component of the root object.
class GuideManager : public Engine::Component {
public:
    using DragFillCallback = std::function<void(Data::Guide::DragGuideOperate)>;
    using RotateCallback = std::function<void()>;
    using Guide = std::function<void()>;

    static inline GuideManager* Instance = nullptr;
    // The developer keys (K skips every tutorial, L closes the new-user questionnaire) answer only in debug
    // builds, unless a developer switches them on.
#ifdef NDEBUG
    static inline bool DeveloperKeys = false;
#else
    static inline bool DeveloperKeys = true;
#endif
    // Back to the first group and action ids of a run (with the other managers' state).
    static void ResetStatics();

    GuideManager();

    // True from the start of a game begun before the drag tutorial was completed until that tutorial ends.
    bool IsGuideEliminate = false;
    // Group ids of the running scripted drag, rotate and merge tutorials; -1 while not running.
    int32_t DragGuideId = -1;
    int32_t RotateGuideId = -1;
    int32_t MergeGuideId = -1;

    // A new queue; no scripted tutorial runs.
    void Init();
    void Release() {}

    // Queue and groups.
    // Runs the next queued guide, only while no group runs.
    void StartNextGuide();
    // delay <= 0: StartNextGuide now; else the next guide starts once delay seconds of frame time have passed.
    void NextGuide(float delay);
    // Appends a guide to the queue (the triggers' way in).
    void EnqueueGuide(Guide guide);
    int32_t QueuedGuideCount() const { return static_cast<int32_t>(_guides.size()); }
    // Builds, registers and starts a group; returns its id.
    int32_t AddGuideGroup(std::shared_ptr<const GuideGroupConfig> config);
    // Releases and unregisters a group (an unknown id does nothing).
    void RemoveGuideGroup(int32_t guideId);
    // Collects a group that finished this frame and schedules the next guide.
    void FinishGuide(GuideGroup* guide);
    // Records that a scripted tutorial ended.
    void UpdateData(int32_t finishId);
    // Breaks every running group; they are collected in the next frame.
    void OnBreak();
    // Marks every tutorial skipped and breaks the running groups.
    void SkipAllGuide();
    // Back to an empty schedule (record playback's clean start).
    void Reload();
    int32_t RunningGroupCount() const { return static_cast<int32_t>(_guideGroups.Count()); }
    // The running group with that id, or nullptr.
    GuideGroup* FindGroup(int32_t guideId) const;

    // Counters, raised and lowered by the group engine and the action kinds.
    void ForbidDragHandle() { ++_forbidDrag; }
    void RemoveForbidDragHandle() { --_forbidDrag; }
    bool CanDrag() const { return _forbidDrag == 0; }
    bool CheckDragGuide() const { return _forbidDrag == 0; }
    void ForbidRotateHandle() { ++_forbidRotate; }
    void RemoveForbidRotateHandle() { --_forbidRotate; }
    bool CanRotate() const { return _forbidRotate == 0; }
    bool CheckRotateGuide() const { return _forbidRotate == 0; }
    void ForbidHintHandle() { ++_forbidHint; }
    void RemoveForbidHintHandle() { --_forbidHint; }
    bool CanHint() const { return _forbidHint == 0; }
    void ForbidGuide(bool flag) { _forbidGuide += flag ? 1 : -1; }
    bool CanGuide() const { return _forbidGuide == 0; }
    int32_t ForbidDragCount() const { return _forbidDrag; }
    int32_t ForbidRotateCount() const { return _forbidRotate; }
    int32_t ForbidHintCount() const { return _forbidHint; }

    // Check registries of the action kinds.
    void RegisterCheckDragFill(Data::Play::CellPos key, const GuideAction* action, DragFillCallback callback,
                               Data::Play::WaitBlockType type);
    void RemoveCheckDragFill(Data::Play::CellPos key, const GuideAction* action);
    void RegisterCheckRotate(const GuideAction* action, RotateCallback callback);
    void RemoveCheckRotate(const GuideAction* action);
    int32_t CheckDragNum() const { return _checkDragNum; }
    int32_t CheckRotateNum() const { return _checkRotateNum; }
    Data::Play::WaitBlockType WaitingBlockType() const { return _waitBlockType; }

    // Checks the game calls.
    // The awaited panel slot: any slot while no lesson waits for one.
    bool CheckDrag(Data::Play::WaitBlockType type) const;
    // A drag was accepted: Drag to every drag-fill check.
    void CheckDragStart();
    // A panel block was clicked: Click to every drag-fill check, unless the lesson waits for another slot.
    void CheckClick(Data::Play::WaitBlockType type);
    // The drop-cell rule: true when no lesson waits for a drop or (x, y) is its cell.
    bool CheckFillGuide(int32_t x, int32_t y) { return CheckDragFill(x, y); }
    bool CheckDragFill(int32_t x, int32_t y);
    // A rotation tap: every rotation check hears it; always true.
    bool RotateGuide() { return CheckRotate(); }
    bool CheckRotate();
    // The idle play hint may be armed: no scripted tutorial runs and the rotate tutorial is not queued.
    bool CanHintTimer() const;
    bool MergeGuiding() const { return MergeGuideId != -1; }

    // Game hooks; all but the last three do nothing while guides are forbidden.
    // Game start before the board is set up: true when the drag tutorial starts (the board is then scripted).
    bool CheckStartGameBeforeInit();
    void CheckStartGameAfterInit();
    void GuideForLevel();
    void GuideForAddScore();
    void GuideForCrossDay();
    void CrossDay(int32_t days);
    void GuideForRound();
    void GuideForClickGrid(int32_t x, int32_t y);
    void GuideForAfterHolder();
    void GuideForNewQuestion();

    // Queued triggers: each queues its guide once (its already-queued flag) when its condition holds.
    void TryHammerGuide();
    void TryStarChestGuide();
    void TryDyeGuide();
    void TryElimGroupGuide();
    void TryLevelChestGuide();
    void TryShopAdGuide();
    void TryRateUsGuide();
    void TryRedTaskGuide();
    void TryBlueTaskGuide();
    void TryYellowTaskGuide();
    void TryRotateTaskGuide();
    void TryScoreTaskGuide();
    void TryBombStarGuide();
    void TryHintAfterDragGuide();
    void TryGenerateAfterDrag1Guide();
    void TryGenerateAfterDrag2Guide();
    void TryRotateGuide();
    void TryMergeGuide();
    // The prop buttons: true when the animation guide was queued (the button then starts the next guide).
    bool TryHammerAnimGuide();
    bool TryDyeAnimGuide();
    bool TryElimGroupAnimGuide();
    // The level guides, in their order.
    void CheckGuideForLevel();

    // Immediate triggers, called from the hooks.
    void TryShowGuideInfoPanel();
    void TryShowHolderHint();
    void TryShowLightningHint();
    void TryShowNoElimHint();
    void TryShowDownLineHint();
    void TryShowHolderMessage();
    void TryBombHelp(int32_t x, int32_t y);
    // The guide-info page is due at the next round end.
    void SetGuideInfoPanelEnable() { _isShowGuideInfo = true; }

    // Questionnaire triggers: each returns whether it acted.
    bool TryQuestionGuide();
    bool TryLowQuestionGuide();
    bool TryHighQuestionGuide();
    bool TryReturnQuestionGuide();
    bool TryUserNewQuestionGuide();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    friend class GuideManagerTestAccess;

    int32_t _forbidDrag = 0;
    int32_t _forbidRotate = 0;
    int32_t _forbidHint = 0;
    Data::Play::OrderedMap<int32_t, std::shared_ptr<GuideGroup>> _guideGroups;
    Data::Play::OrderedMap<Data::Play::CellPos, Data::Play::OrderedMap<int32_t, DragFillCallback>,
                           Data::Play::CellPosHash>
        _checkDragFill;
    Data::Play::WaitBlockType _waitBlockType = Data::Play::WaitBlockType::None;
    Data::Play::OrderedMap<int32_t, RotateCallback> _checkRotate;
    std::deque<Guide> _guides;
    int32_t _checkDragNum = 0;
    int32_t _checkRotateNum = 0;
    float _timer = 0.0f;
    float _delay = 0.0f;
    int32_t _forbidGuide = 0;
    std::vector<std::shared_ptr<GuideGroup>> _doneList;

    // The already-queued flag of each trigger.
    bool _isRotateGuideQueue = false;
    bool _isDragGuideQueue = false;
    bool _isMergeGuideQueue = false;
    bool _isStarChestGuideQueue = false;
    bool _isLevelChestGuideQueue = false;
    bool _isHammerGuideQueue = false;
    bool _isDyeGuideQueue = false;
    bool _isElimGroupGuideQueue = false;
    bool _isHammerAnimGuideQueue = false;
    bool _isDyeAnimGuideQueue = false;
    bool _isElimGroupAnimGuideQueue = false;
    bool _isRateUsGuideQueue = false;
    bool _isShopAdGuideQueue = false;
    bool _isRedTaskGuideQueue = false;
    bool _isBlueTaskGuideQueue = false;
    bool _isYellowTaskGuideQueue = false;
    bool _isRotateTaskGuideQueue = false;
    bool _isScoreTaskGuideQueue = false;
    bool _isHintAfterDragGuideQueue = false;
    bool _isGenerateAfterDrag1Queue = false;
    bool _isGenerateAfterDrag2Queue = false;
    bool _isBombStarQueue = false;

    bool _canShowBombHelp = false;  // the first-lightning hint armed the bomb help for this round
    bool _isShowGuideInfo = false;  // the guide-info page is due at the next round end

    // A group that closed dealing has ended: the panel is dealt at the first frame without a turn if its three
    // slots are then empty (a last turn that reached its deal while dealing was closed left it so).
    bool _refillAfterGuide = false;

    // Every drag-fill callback, cells and callbacks in insertion order (a copy: a callback may change the map).
    std::vector<DragFillCallback> AllDragFillCallbacks() const;
    // Queues a guide that sets the next-guide delay to `next` seconds after its work.
    void QueueTimed(bool& queued, float next, bool clearsFlag, std::function<void()> work);
    // Deals an emptied panel once no turn runs (see _refillAfterGuide).
    void RefillPanelAfterGuide();
};

}  // namespace Logic::Guide

/*
 * Runs the guides of a play session: scripted step-by-step tutorials, and short one-shot
 * announcements and hints. Game events call the GuideFor and Check hooks, whose Try functions test
 * stored progress and push closures onto one queue or act at once. StartNextGuide takes one
 * closure off the front and does so only while no group runs; the next one follows when a group
 * finishes or a wait counted in Update ends. While a tutorial runs, its actions register callbacks
 * here, and the board asks the check functions whether a drag or drop is allowed. Removing a group
 * stores its progress and reopens dealing.
 */
#include "tutorial/GuideManager.h"

#include <utility>

#include "control/controller/LogicManager.h"
#include "control/data/AnalyzeDataManager.h"
#include "control/data/EnvDataManager.h"
#include "control/data/GameDataManager.h"
#include "control/data/GuideDataManager.h"
#include "control/data/LevelDataManager.h"
#include "control/data/PropsDataManager.h"
#include "control/data/RateUsDataManager.h"
#include "control/data/ShopDataManager.h"
#include "control/data/TaskDataManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Ref.h"
#include "framework/app/Registry.h"
#include "framework/log/D.h"
#include "framework/message/Messager.h"
#include "control/data/QuestionType.h"
#include "framework/store/QuestionData.h"
#include "framework/store/StoreRoot.h"
#include "framework/util/DateTime.h"
#include "framework/util/DateTimeExtension.h"
#include "framework/util/LangDefine.h"
#include "framework/util/LocaleExtension.h"
#include "presentation/board/BlockPanelView.h"
#include "presentation/board/PlayViewManager.h"
#include "puzzle/engine/PlayManager.h"
#include "puzzle/engine/PlayViews.h"
#include "puzzle/model/BlockPanelData.h"
#include "puzzle/model/PlayDataManager.h"
#include "screens/core/BasePage.h"
#include "screens/core/UIManager.h"
#include "screens/pages/GuideInfoType.h"
#include "tutorial/GuideAction.h"
#include "tutorial/GuideConfigDefine.h"

namespace Logic::Guide {
using Data::Guide::DragGuideOperate;
using Data::Guide::GuideDataManager;
using Data::Play::CellPos;
using Data::Play::WaitBlockType;

namespace {
// Group and action ids start again with every run of the start-up (tests included).
[[maybe_unused]] const bool kRegistryReset =
    App::Registry::AddReset("Logic::Guide::GuideManager", [] { GuideManager::ResetStatics(); });
}  // namespace

// The tables must go together with the counter, because each configuration keeps the id it took
// when built. After this the next build starts at 0 again, giving drag 0, rotate 1 and merge 2.
void GuideManager::ResetStatics() {
    GuideConfigDefine::Release();
    GuideGroupConfig::ResetUid();
    GuideAction::ResetId();
}

GuideManager::GuideManager() : _guideGroups(4), _checkDragFill(4), _checkRotate(4) { _doneList.reserve(1); }

void GuideManager::Awake() {
    Instance = this;
    Init();
}

// Clears the shared pointer only when it still points here, so destroying an old manager after a
// new one has awoken does not unset the new one.
void GuideManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// Group ids count up from 0, so -1 can stand for a tutorial that is not running.
void GuideManager::Init() {
    _guides = std::deque<Guide>();
    DragGuideId = -1;
    RotateGuideId = -1;
    MergeGuideId = -1;
}

// The order within a frame matters: groups run first, finished ones are removed and may start
// their successor, then a postponed refill is tried, and only then does the wait for the next
// guide advance. A group added during this pass gets its first update in the next frame.
void GuideManager::Update() {
    _doneList.clear();
    // A snapshot: a group's update may add or remove groups.
    std::vector<std::shared_ptr<GuideGroup>> groups;
    groups.reserve(_guideGroups.Count());
    for (auto& [id, group] : _guideGroups) groups.push_back(group);
    for (auto& group : groups) {
        group->OnUpdate();
        // Tested right after the update, so a group that finishes in this frame is also removed in
        // this frame.
        if (group->IsFinish()) _doneList.push_back(group);
    }
    // Finishing a group can start the next guide and change the registry, so the loop runs over
    // its own copy. The shared handles also keep each group alive while FinishGuide works with a
    // raw pointer.
    const std::vector<std::shared_ptr<GuideGroup>> done = _doneList;
    for (const auto& group : done) FinishGuide(group.get());
    // Comes after the removals, which raise the flag, and after any group they started, whose
    // closed dealing must still hold the refill back.
    if (_refillAfterGuide) RefillPanelAfterGuide();
    if (_delay > 0.0f) {
        _timer += Engine::Time::deltaTime();
        if (_timer >= _delay) {
            // Cleared before the call because the started guide may set a new wait of its own.
            // Clearing it afterwards would erase that wait and leave the rest of the queue without
            // a timer to start it.
            _delay = 0.0f;
            StartNextGuide();
        }
    }
    if (DeveloperKeys) {
        if (Engine::Input::GetKeyDown(Engine::KeyCode::K)) SkipAllGuide();
        // L closes the new-user questionnaire page once the screen manager exists.
    }
}

// --- queue and groups -------------------------------------------------------------------------------------------

void GuideManager::RefillPanelAfterGuide() {
    // Deals the pieces that a tutorial with closed dealing kept back. The request is a flag that
    // Update retries every frame: it survives while a turn runs or dealing is closed, and is
    // dropped once the refill is made or found unnecessary.
    Play::PlayManager* play = Play::PlayManager::Instance;
    Data::Play::PlayDataManager* model = Data::Play::PlayDataManager::Instance;
    if (!play || !model) {
        _refillAfterGuide = false;
        return;
    }
    // A turn deals by itself at its end, and a new group may have closed dealing again.
    if (play->IsRunning || play->_isCloseGenerate) return;
    _refillAfterGuide = false;
    // A refill is made only when the panel needs exactly 3 pieces. With a need of 2 the player
    // still has something to place, and the request is dropped without dealing.
    if (play->IsGameEnd || model->BlockPanel->GetNeedNum() != 3) return;
    play->ForceFillBlockPanel();
    if (Board::PlayViewManager::Instance) {
        if (Board::BlockPanelView* panel = Play::PlayViews::BlockPanel()) {
            // The error marks belong to the pieces from before the deal, so they are hidden first
            // and then worked out again for the three slots and the holder.
            panel->HideFillError();
            for (auto slot : {WaitBlockType::Left, WaitBlockType::Middle, WaitBlockType::Right, WaitBlockType::Holder})
                panel->CheckFillError(slot);
        }
    }
}

// Starts at most one guide, and none while a group is registered. Callers may therefore call it
// freely: with a group running, the queue simply stays as it is until FinishGuide comes back here.
void GuideManager::StartNextGuide() {
    if (_guides.empty() || !_guideGroups.Empty()) return;
    Guide guide = std::move(_guides.front());
    // Taken off the queue before it runs, since a guide may call StartNextGuide itself, as the
    // skipped rotate lesson does, and would otherwise run itself again.
    _guides.pop_front();
    if (guide) guide();
}

// A delay of zero or less starts the next guide within this call. A positive one replaces any wait
// already pending and counts from zero in Update.
void GuideManager::NextGuide(float delay) {
    if (delay <= 0.0f) {
        StartNextGuide();
        return;
    }
    _delay = delay;
    _timer = 0.0f;
}

void GuideManager::EnqueueGuide(Guide guide) { _guides.push_back(std::move(guide)); }

// Registers and starts a tutorial and returns its id, or -1 without a configuration. The id is
// taken from the configuration, so the same tutorial can be registered only once at a time.
// Callers store the returned id in DragGuideId, RotateGuideId or MergeGuideId, which means those
// fields are set only after the group's first step has started.
int32_t GuideManager::AddGuideGroup(std::shared_ptr<const GuideGroupConfig> config) {
    if (!config) return -1;
    const int32_t id = config->Id;
    if (_guideGroups.ContainsKey(id)) {
        // Starting a second copy would leave one of them running unregistered, its forbids never lowered.
        D::Error("[GuideManager] group {0} already runs; not started again", id);
        return id;
    }
    auto group = std::make_shared<GuideGroup>();
    group->OnInit(config);
    // Registered before its start, so that code called from the first step can already find the
    // group and StartNextGuide already sees the registry as occupied.
    _guideGroups.Add(id, group);
    if (Play::PlayManager::Instance) Play::PlayManager::Instance->SetCloseGenerate(config->CloseGenerator);
    if (LogicManager::Instance) LogicManager::Instance->UpdateForGuide(id);
    group->OnStart();
    return id;
}

// Ends a group's registration without starting another guide, which is left to FinishGuide. An
// unknown id does nothing, so a second removal is harmless.
void GuideManager::RemoveGuideGroup(int32_t guideId) {
    std::shared_ptr<GuideGroup>* found = _guideGroups.Find(guideId);
    if (!found) return;
    std::shared_ptr<GuideGroup> group = *found;  // alive until the end of the call
    if (Play::PlayManager::Instance) {
        // The closed state has to be read before the next line reopens dealing. The refill itself
        // is left to Update, because a turn may be running now or a following group may close
        // dealing again.
        if (Play::PlayManager::Instance->_isCloseGenerate) _refillAfterGuide = true;
        Play::PlayManager::Instance->SetCloseGenerate(false);
    }
    group->OnRelease();
    _guideGroups.Remove(guideId);
    // Runs last, so that whatever reacts to the stored progress finds the group already gone from
    // the registry.
    UpdateData(guideId);
}

GuideGroup* GuideManager::FindGroup(int32_t guideId) const {
    const std::shared_ptr<GuideGroup>* found = _guideGroups.Find(guideId);
    return found ? found->get() : nullptr;
}

// Removes a finished group and hands over to the queue. When two groups finish in one frame, the
// first hand-over does nothing because the second is still registered, and the second one starts
// the next guide.
void GuideManager::FinishGuide(GuideGroup* guide) {
    if (!guide) return;
    const float delayNext = guide->DelayNext();
    RemoveGuideGroup(guide->Id());
    if (delayNext <= 0.0f) {
        StartNextGuide();
    } else {
        _delay = delayNext;
        _timer = 0.0f;
    }
}

// Turns the id of a removed group into stored progress. It does not distinguish how the group
// ended, so a broken tutorial is stored as finished just like one played to its last step. An id
// matching none of the three fields only reaches the logic manager.
void GuideManager::UpdateData(int32_t finishId) {
    GuideDataManager* data = GuideDataManager::Instance;
    if (finishId == DragGuideId) {
        if (data) data->FinishDragGuide();
        DragGuideId = -1;
        // The counterpart of CheckStartGameBeforeInit, which raises this flag when the drag lesson
        // begins.
        IsGuideEliminate = false;
    } else if (finishId == RotateGuideId) {
        if (data) data->FinishRotateGuide();
        RotateGuideId = -1;
    } else if (finishId == MergeGuideId) {
        if (data) data->FinishMergeGuide();
        MergeGuideId = -1;
    }
    if (LogicManager::Instance) LogicManager::Instance->UpdateForGuide(finishId);
}

// Only marks the groups as finished. They stay registered until the next Update removes them, or
// until Reload does so directly. The copied list allows a breaking step to change the registry.
void GuideManager::OnBreak() {
    std::vector<std::shared_ptr<GuideGroup>> groups;
    for (auto& [id, group] : _guideGroups) groups.push_back(group);
    for (auto& group : groups) group->OnBreak();
}

// Progress is stored first, then the running groups are broken; the next Update removes them and
// goes on with the queue.
void GuideManager::SkipAllGuide() {
    if (GuideDataManager::Instance) GuideDataManager::Instance->SkipAllGuide();
    OnBreak();
}

// Prepares the scheduler for another game: running groups are broken and removed at once instead
// of in the next Update, and the queued closures are thrown away.
void GuideManager::Reload() {
    OnBreak();
    _isRotateGuideQueue = false;
    _isDragGuideQueue = false;
    _isMergeGuideQueue = false;
    _isStarChestGuideQueue = false;
    _isLevelChestGuideQueue = false;
    _isHammerGuideQueue = false;
    _isDyeGuideQueue = false;
    _isElimGroupGuideQueue = false;
    _isHammerAnimGuideQueue = false;
    _isDyeAnimGuideQueue = false;
    _isElimGroupAnimGuideQueue = false;
    _isRateUsGuideQueue = false;
    _isShopAdGuideQueue = false;
    _isHintAfterDragGuideQueue = false;
    _isGenerateAfterDrag1Queue = false;
    _isGenerateAfterDrag2Queue = false;
    _isBombStarQueue = false;
    // The broken groups are released as a finished group would be, so that their hint and button forbids fall,
    // dealing reopens and the scripted-tutorial ids are cleared; dropping them unreleased would leave those set.
    std::vector<int32_t> ids;
    // The ids are collected first because each removal erases an entry from the registry being
    // walked.
    for (auto& [id, group] : _guideGroups) ids.push_back(id);
    for (int32_t id : ids) RemoveGuideGroup(id);
    _guideGroups.Clear();
    _checkDragFill.Clear();
    _checkRotate.Clear();
    // The counts follow the emptied registries: a count left above 0 over an empty registry would refuse every
    // drop for the rest of the run.
    _checkDragNum = 0;
    _checkRotateNum = 0;
    // The queue can be emptied this late because RemoveGuideGroup, unlike FinishGuide, takes
    // nothing from it.
    _guides.clear();
}

// --- check registries --------------------------------------------------------------------------------------------

void GuideManager::RegisterCheckDragFill(CellPos key, const GuideAction* action, DragFillCallback callback,
                                         WaitBlockType type) {
    // Makes a cell a permitted drop target for one action. Callbacks are grouped by cell and then
    // by action id, so several actions can share a cell and one action can hold several cells. The
    // count rises per pair of cell and action: one action on two cells counts 2.
    if (!action) return;
    if (!_checkDragFill.ContainsKey(key)) _checkDragFill.Add(key, Data::Play::OrderedMap<int32_t, DragFillCallback>(4));
    auto* callbacks = _checkDragFill.Find(key);
    // A repeated registration keeps the first callback and must not raise the count, since the
    // matching removal lowers it only once.
    if (callbacks->ContainsKey(action->Id)) return;
    // One slot filter serves all registrations, so the latest one decides which waiting piece may
    // be dragged.
    _waitBlockType = type;
    ++_checkDragNum;
    callbacks->Add(action->Id, std::move(callback));
}

// Undoes one registration. The count falls only when the pair really existed, which keeps it equal
// to the number of stored callbacks and lets actions call this more than once.
void GuideManager::RemoveCheckDragFill(CellPos key, const GuideAction* action) {
    if (!action) return;
    auto* callbacks = _checkDragFill.Find(key);
    if (!callbacks || !callbacks->ContainsKey(action->Id)) return;
    _waitBlockType = WaitBlockType::None;
    --_checkDragNum;
    callbacks->Remove(action->Id);  // the emptied cell stays registered
}

// Rotation has no target cell, so the action id alone is the key. As with drops, a repeated
// registration is ignored and not counted.
void GuideManager::RegisterCheckRotate(const GuideAction* action, RotateCallback callback) {
    if (!action || _checkRotate.ContainsKey(action->Id)) return;
    ++_checkRotateNum;
    _checkRotate.Add(action->Id, std::move(callback));
}

void GuideManager::RemoveCheckRotate(const GuideAction* action) {
    if (!action || !_checkRotate.ContainsKey(action->Id)) return;
    --_checkRotateNum;
    _checkRotate.Remove(action->Id);
}

// Returns copies, because a callback may end its step and unregister actions while the caller is
// still looping over the list.
std::vector<GuideManager::DragFillCallback> GuideManager::AllDragFillCallbacks() const {
    std::vector<DragFillCallback> all;
    for (const auto& [cell, callbacks] : _checkDragFill) {
        for (const auto& [id, callback] : callbacks) all.push_back(callback);
    }
    return all;
}

// --- checks ------------------------------------------------------------------------------------------------------

bool GuideManager::CheckDrag(WaitBlockType type) const {
    // None means that no slot is singled out and every piece may be dragged. Otherwise only the
    // registered slot passes.
    return _waitBlockType == WaitBlockType::None || _waitBlockType == type;
}

// Tells every registered action that a drag began, whatever its cell, as the drop target is not
// known yet.
void GuideManager::CheckDragStart() {
    if (_checkDragNum < 1 || _checkDragFill.Empty()) return;
    for (auto& callback : AllDragFillCallbacks()) {
        if (callback) callback(DragGuideOperate::Drag);
    }
}

// Unlike a drag start, a click is reported only when it hits the slot the tutorial asks for, or
// when no slot is singled out.
void GuideManager::CheckClick(WaitBlockType type) {
    if (_checkDragNum < 1) return;
    if (_waitBlockType != WaitBlockType::None && _waitBlockType != type) return;
    if (_checkDragFill.Empty()) return;
    for (auto& callback : AllDragFillCallbacks()) {
        if (callback) callback(DragGuideOperate::Click);
    }
}

// Decides whether a piece may be dropped at this cell. Without registrations every drop is
// allowed. With a single target at (3, 4), a drop there reports FillSuccess and returns true,
// while a drop at (5, 4) reports FillFail to all registered actions and returns false.
bool GuideManager::CheckDragFill(int32_t x, int32_t y) {
    if (_checkDragNum < 1) return true;
    // A cell whose callbacks were all removed keeps its empty entry, so finding the key is not
    // enough: an empty entry is treated like a cell that is no target.
    if (const auto* callbacks = _checkDragFill.Find(CellPos{x, y}); callbacks && !callbacks->Empty()) {
        std::vector<DragFillCallback> cell;
        for (const auto& [id, callback] : *callbacks) cell.push_back(callback);
        for (auto& callback : cell) {
            if (callback) callback(DragGuideOperate::FillSuccess);
        }
        return true;
    }
    if (_checkDragFill.Empty()) return false;
    for (auto& callback : AllDragFillCallbacks()) {
        if (callback) callback(DragGuideOperate::FillFail);
    }
    return false;
}

// Rotation is reported to the waiting actions but never refused, so the result is always true.
bool GuideManager::CheckRotate() {
    if (_checkRotateNum >= 1) {
        std::vector<RotateCallback> callbacks;
        for (const auto& [id, callback] : _checkRotate) callbacks.push_back(callback);
        for (auto& callback : callbacks) {
            if (callback) callback();
        }
    }
    return true;
}

// The idle hint timer may run only while no scripted tutorial is active. A rotate lesson that is
// still queued also stops it, before it has an id.
bool GuideManager::CanHintTimer() const {
    return DragGuideId == -1 && RotateGuideId == -1 && MergeGuideId == -1 && !_isRotateGuideQueue;
}

// --- game hooks --------------------------------------------------------------------------------------------------

namespace {
Data::Props::PropsDataManager* Props() { return Data::Props::PropsDataManager::Instance; }
Data::Analyze::AnalyzeDataManager* Analyze() { return Data::Analyze::AnalyzeDataManager::Instance; }
Data::Play::PlayDataManager* Model() { return Data::Play::PlayDataManager::Instance; }
UI::UIManager* Screens() { return UI::UIManager::Instance; }
// Falls back to round 0 when there is no analysis manager.
int32_t GameRound() { return Analyze() ? Analyze()->Data().GameRound : 0; }
Store::QuestionData* Questions() { return Store::StoreRoot::Inst ? Store::StoreRoot::Inst->Question.get() : nullptr; }
bool SkipGuide() { return GuideDataManager::Instance && GuideDataManager::Instance->SkipGuide(); }
}  // namespace

// Starts the drag lesson for a player who has not finished it and returns true if it was queued,
// false if there is nothing to teach. It goes through the queue like any other guide, so the group
// is created inside StartNextGuide when nothing stands ahead of it.
bool GuideManager::CheckStartGameBeforeInit() {
    GuideDataManager* data = GuideDataManager::Instance;
    if (!data || data->HasDragGuided()) return false;
    _guides.push_back([this] { DragGuideId = AddGuideGroup(GuideConfigDefine::DragGuide()); });
    // Stays set after the lesson has started, until Reload. The two generate-after-drag triggers
    // read it to queue themselves while the lesson is not yet stored as finished.
    _isDragGuideQueue = true;
    StartNextGuide();
    IsGuideEliminate = true;
    return true;
}

// The score announcement is queued ahead of the level ones and is therefore shown first. Only the
// front entry starts here; the others follow by their waits.
void GuideManager::CheckStartGameAfterInit() {
    if (!CanGuide()) return;
    TryBombStarGuide();
    CheckGuideForLevel();
    StartNextGuide();
}

void GuideManager::GuideForLevel() {
    if (!CanGuide()) return;
    CheckGuideForLevel();
    StartNextGuide();
}

void GuideManager::GuideForAddScore() {
    if (!CanGuide()) return;
    TryBombStarGuide();
    StartNextGuide();
}

void GuideManager::GuideForCrossDay() {
    if (!CanGuide()) return;
    TryShopAdGuide();
    StartNextGuide();
}

// The number of days passed makes no difference: one day or five lead to the same single check.
void GuideManager::CrossDay(int32_t days) {
    (void)days;
    GuideForCrossDay();
}

// The queued hint after the drag lesson comes first, then the checks that act at once. The bomb
// help flag is lowered at the start because TryShowLightningHint raises it again in rounds where
// it finds a lightning element.
void GuideManager::GuideForRound() {
    if (!CanGuide()) return;
    _canShowBombHelp = false;
    TryHintAfterDragGuide();
    StartNextGuide();
    TryShowGuideInfoPanel();
    TryShowHolderHint();
    TryShowLightningHint();
    TryShowNoElimHint();
    TryShowDownLineHint();
}

void GuideManager::GuideForClickGrid(int32_t x, int32_t y) {
    if (!CanGuide()) return;
    TryBombHelp(x, y);
}

void GuideManager::GuideForAfterHolder() { TryShowHolderMessage(); }

void GuideManager::GuideForNewQuestion() {}

// The order of these calls is the order in which the player sees the announcements. If the hammer
// and the star chest unlock together, the hammer message goes out at once, the star chest message
// 2 seconds later, and whatever follows 1 second after that.
void GuideManager::CheckGuideForLevel() {
    TryHammerGuide();
    TryStarChestGuide();
    TryDyeGuide();
    TryElimGroupGuide();
    TryLevelChestGuide();
    TryShopAdGuide();
    TryRateUsGuide();
    TryRedTaskGuide();
    TryBlueTaskGuide();
    TryYellowTaskGuide();
    TryRotateTaskGuide();
    TryScoreTaskGuide();
}

// --- queued triggers ---------------------------------------------------------------------------------------------

void GuideManager::QueueTimed(bool& queued, float next, bool clearsFlag, std::function<void()> work) {
    // Queues work that lasts no time of its own, followed by a wait of next seconds before another
    // guide starts. The flag prevents a second entry while this one is queued. With clearsFlag it
    // drops when the entry runs, so the trigger can queue again if its condition returns; without
    // it, the flag stays up until Reload.
    queued = true;
    bool* flag = &queued;  // a member of this scheduler, which owns the queue
    _guides.push_back([this, flag, next, clearsFlag, work = std::move(work)] {
        if (clearsFlag) *flag = false;
        if (work) work();
        // The wait is set after the work has run, so it measures the time the announcement stays
        // alone on screen. If the queue is empty when it ends, StartNextGuide does nothing.
        _timer = 0.0f;
        _delay = next;
    });
}

// The five chest and prop announcements share this pattern: not queued, not yet stored as shown,
// and unlocked. Progress is stored when the entry runs, not when it is queued, so an announcement
// discarded by Reload is still due.
void GuideManager::TryHammerGuide() {
    GuideDataManager* data = GuideDataManager::Instance;
    if (_isHammerGuideQueue || !data || data->HasHammerGuided() || !Props() || !Props()->HammerUnlock()) return;
    QueueTimed(_isHammerGuideQueue, 2.0f, false, [] {
        if (GuideDataManager::Instance) GuideDataManager::Instance->FinishHammerGuide();
        Message::Messager::Dispatch<Message::MessageCmd::OnHammerUnlock>();
    });
}

void GuideManager::TryStarChestGuide() {
    GuideDataManager* data = GuideDataManager::Instance;
    if (_isStarChestGuideQueue || !data || data->HasStarChestGuided() || !Props() || !Props()->StarUnlock()) return;
    QueueTimed(_isStarChestGuideQueue, 1.0f, false, [] {
        if (GuideDataManager::Instance) GuideDataManager::Instance->FinishStarChestGuide();
        Message::Messager::Dispatch<Message::MessageCmd::OnStarBoxUnlock>();
    });
}

void GuideManager::TryDyeGuide() {
    GuideDataManager* data = GuideDataManager::Instance;
    if (_isDyeGuideQueue || !data || data->HasDyeGuided() || !Props() || !Props()->DyeUnlock()) return;
    QueueTimed(_isDyeGuideQueue, 1.0f, false, [] {
        if (GuideDataManager::Instance) GuideDataManager::Instance->FinishDyeGuide();
        Message::Messager::Dispatch<Message::MessageCmd::OnDyeUnlock>();
    });
}

void GuideManager::TryElimGroupGuide() {
    GuideDataManager* data = GuideDataManager::Instance;
    if (_isElimGroupGuideQueue || !data || data->HasElimGroupGuided() || !Props() || !Props()->ElimGroupUnlock())
        return;
    QueueTimed(_isElimGroupGuideQueue, 1.0f, false, [] {
        if (GuideDataManager::Instance) GuideDataManager::Instance->FinishElimGroupGuide();
        Message::Messager::Dispatch<Message::MessageCmd::OnElimGroupUnlock>();
    });
}

void GuideManager::TryLevelChestGuide() {
    GuideDataManager* data = GuideDataManager::Instance;
    Data::Level::LevelDataManager* level = Data::Level::LevelDataManager::Instance;
    if (_isLevelChestGuideQueue || !data || data->HasLevelChestGuided() || !level || !level->LevelChestUnlock())
        return;
    QueueTimed(_isLevelChestGuideQueue, 1.0f, false, [] {
        if (GuideDataManager::Instance) GuideDataManager::Instance->FinishLevelBoxGuide();
        Message::Messager::Dispatch<Message::MessageCmd::OnLevelBoxUnlock>();
    });
}

// Its flag is cleared when the entry runs, so from then on only the stored progress prevents a
// repeat.
void GuideManager::TryShopAdGuide() {
    GuideDataManager* data = GuideDataManager::Instance;
    Data::Shop::ShopDataManager* shop = Data::Shop::ShopDataManager::Instance;
    if (_isShopAdGuideQueue || !data || data->HasShopAdGuided() || !shop || !shop->ShopAdUnlock()) return;
    QueueTimed(_isShopAdGuideQueue, 1.0f, true, [] {
        if (GuideDataManager::Instance) GuideDataManager::Instance->FinishShopAdGuide();
        Message::Messager::Dispatch<Message::MessageCmd::OnShopAdUnlock>();
    });
}

// The page stays open for as long as the player likes, so the entry sets no wait itself and leaves
// that to the page's quit action. Without a screen manager no wait is set, and the queue goes on
// only when another caller starts it.
void GuideManager::TryRateUsGuide() {
    Data::RateUs::RateUsDataManager* rate = Data::RateUs::RateUsDataManager::Instance;
    if (_isRateUsGuideQueue || !rate || !rate->ShowRateUs()) return;
    _isRateUsGuideQueue = true;
    _guides.push_back([this] {
        _isRateUsGuideQueue = false;
        // Lowered before the page opens, so the request is used up even if the page cannot be
        // shown.
        if (Data::RateUs::RateUsDataManager::Instance) Data::RateUs::RateUsDataManager::Instance->SetShowRateUs(false);
        // The next guide waits for the page: one second after its quit action.
        const Engine::Ref<GuideManager> self(this);
        if (Screens()) {
            Screens()->ShowRateUs([self] {
                if (GuideManager* guide = self.Get()) {
                    guide->_timer = 0.0f;
                    guide->_delay = 1.0f;
                }
            });
        }
    });
}

// A task number of -1 asks for the announcement; the entry sets it to 0, which both opens the task
// at zero and keeps this trigger from firing again. The other four task triggers work alike and
// differ in the number sent with OnTaskUnlock, 1 to 5.
void GuideManager::TryRedTaskGuide() {
    auto* task = Data::Task::TaskDataManager::Instance;
    if (_isRedTaskGuideQueue || !task || task->RedTaskNum() != -1) return;
    QueueTimed(_isRedTaskGuideQueue, 2.0f, true, [] {
        if (auto* t = Data::Task::TaskDataManager::Instance) t->SetRedTaskNum(0);
        Message::Messager::Dispatch<Message::MessageCmd::OnTaskUnlock>(1);
    });
}

void GuideManager::TryBlueTaskGuide() {
    auto* task = Data::Task::TaskDataManager::Instance;
    if (_isBlueTaskGuideQueue || !task || task->BlueTaskNum() != -1) return;
    QueueTimed(_isBlueTaskGuideQueue, 1.0f, true, [] {
        if (auto* t = Data::Task::TaskDataManager::Instance) t->SetBlueTaskNum(0);
        Message::Messager::Dispatch<Message::MessageCmd::OnTaskUnlock>(2);
    });
}

void GuideManager::TryYellowTaskGuide() {
    auto* task = Data::Task::TaskDataManager::Instance;
    if (_isYellowTaskGuideQueue || !task || task->YellowTaskNum() != -1) return;
    QueueTimed(_isYellowTaskGuideQueue, 1.0f, true, [] {
        if (auto* t = Data::Task::TaskDataManager::Instance) t->SetYellowTaskNum(0);
        Message::Messager::Dispatch<Message::MessageCmd::OnTaskUnlock>(3);
    });
}

void GuideManager::TryRotateTaskGuide() {
    auto* task = Data::Task::TaskDataManager::Instance;
    if (_isRotateTaskGuideQueue || !task || task->RotateTaskNum() != -1) return;
    QueueTimed(_isRotateTaskGuideQueue, 1.0f, true, [] {
        if (auto* t = Data::Task::TaskDataManager::Instance) t->SetRotateTaskNum(0);
        Message::Messager::Dispatch<Message::MessageCmd::OnTaskUnlock>(4);
    });
}

void GuideManager::TryScoreTaskGuide() {
    auto* task = Data::Task::TaskDataManager::Instance;
    if (_isScoreTaskGuideQueue || !task || task->ScoreTaskNum() != -1) return;
    QueueTimed(_isScoreTaskGuideQueue, 1.0f, true, [] {
        if (auto* t = Data::Task::TaskDataManager::Instance) t->SetScoreTaskNum(0);
        Message::Messager::Dispatch<Message::MessageCmd::OnTaskUnlock>(5);
    });
}

void GuideManager::TryBombStarGuide() {
    GuideDataManager* data = GuideDataManager::Instance;
    if (_isBombStarQueue || !data || data->HasBombStarGuided() || !Model() || !Model()->BombStarUnlock()) return;
    QueueTimed(_isBombStarQueue, 1.0f, true, [] {
        if (GuideDataManager::Instance) GuideDataManager::Instance->FinishBombStarGuide();
        Message::Messager::Dispatch<Message::MessageCmd::OnBombStarUnlock>();
    });
}

// Shows one play hint once the drag lesson is stored as finished. The lesson's own queue flag is
// not accepted here, in contrast to the two generate triggers.
void GuideManager::TryHintAfterDragGuide() {
    GuideDataManager* data = GuideDataManager::Instance;
    if (_isHintAfterDragGuideQueue || !data || !data->HasDragGuided() || !data->CanShowHintAfterDragGuide()) return;
    QueueTimed(_isHintAfterDragGuideQueue, 1.0f, true, [] {
        if (GuideDataManager::Instance) GuideDataManager::Instance->FinishShowHintAfterDragGuide();
        if (Analyze()) Analyze()->SetHintTypeRound(2);
        if (Board::PlayViewManager::Instance) Board::PlayViewManager::Instance->PlayHint(0.8f);
    });
}

// Accepts a drag lesson that was merely started in this game as well as a finished one. It only
// queues: a later StartNextGuide call runs it, after the lesson's group if that is still active.
void GuideManager::TryGenerateAfterDrag1Guide() {
    GuideDataManager* data = GuideDataManager::Instance;
    if (_isGenerateAfterDrag1Queue || !data || data->HasGenerateAfterDrag1() ||
        !(_isDragGuideQueue || data->HasDragGuided()))
        return;
    QueueTimed(_isGenerateAfterDrag1Queue, 1.0f, true, [] {
        if (GuideDataManager::Instance) GuideDataManager::Instance->FinishGenerate1AfterDragGuide();
        if (Model()) Model()->AddNextGenerate(135);
    });
}

void GuideManager::TryGenerateAfterDrag2Guide() {
    GuideDataManager* data = GuideDataManager::Instance;
    if (_isGenerateAfterDrag2Queue || !data || data->HasGenerateAfterDrag2() ||
        !(_isDragGuideQueue || data->HasDragGuided()))
        return;
    QueueTimed(_isGenerateAfterDrag2Queue, 1.0f, true, [] {
        if (GuideDataManager::Instance) GuideDataManager::Instance->FinishGenerate2AfterDragGuide();
        if (Model()) Model()->AddNextGenerate(136);
    });
}

// Queues the rotate lesson without starting it. Whether guides are skipped is decided when the
// entry runs, so a change of that setting in between still counts.
void GuideManager::TryRotateGuide() {
    GuideDataManager* data = GuideDataManager::Instance;
    if (_isRotateGuideQueue || !data || data->HasRotateGuided() || !Data::Play::BlockPanelData::RotatePreUnlock())
        return;
    _isRotateGuideQueue = true;
    _guides.push_back([this] {
        GuideDataManager* d = GuideDataManager::Instance;
        // With guides skipped there is no group whose end would carry the queue on, so this branch
        // stores the progress, sends the animation message and starts the next entry itself.
        if (d && d->SkipGuide()) {
            d->FinishRotateGuide();
            Message::Messager::Dispatch<Message::MessageCmd::OnRotateAnimation>();
            // Must drop before the next guide starts, because no later code in this branch would
            // do it and CanHintTimer would stay false.
            _isRotateGuideQueue = false;
            StartNextGuide();
            return;
        }
        RotateGuideId = AddGuideGroup(GuideConfigDefine::RotateGuide());
        if (d) d->FinishStartRotateGuide();
        _isRotateGuideQueue = false;
    });
}

// Due from level 2 on: level 1 returns here, level 2 queues the lesson. The id is tested too
// because the queue flag falls as soon as the group has started, while the stored progress follows
// only at the group's removal.
void GuideManager::TryMergeGuide() {
    GuideDataManager* data = GuideDataManager::Instance;
    Data::Level::LevelDataManager* level = Data::Level::LevelDataManager::Instance;
    if (_isMergeGuideQueue || !data || data->HasMergeGuided() || MergeGuideId != -1 || !level ||
        level->CurLevel() < 2)
        return;
    _isMergeGuideQueue = true;
    _guides.push_back([this] {
        MergeGuideId = AddGuideGroup(GuideConfigDefine::MergeGuide());
        // Merging is marked as unlocked when the lesson starts rather than when it ends.
        if (Model()) Model()->FinishMergeUnlock();
        _isMergeGuideQueue = false;
    });
}

namespace {
// The yes action of a prop's animation message: that prop's use mode and its preview page.
void EnterPropsMode(Config::PropsType type) {
    // The mode and the prop type are set before the preview page opens, so the page finds them in
    // place.
    if (Props()) {
        Props()->IsUsingProps = true;
        Props()->UseType = type;
    }
    if (Board::PlayViewManager::Instance) Board::PlayViewManager::Instance->HideHint(true);
    if (Screens()) Screens()->OpenPage(UI::UIType::PropsPreview);
}

// The text is translated when the message is shown, so it follows the language of that moment and
// not the one in use when the guide was queued.
void ShowPropAnimation(const char* textKey, const char* templatePath, Config::PropsType type) {
    if (!Screens()) return;
    Screens()->ShowAnimationMessage(Utils::LocaleExtension::Translate(textKey), [type] { EnterPropsMode(type); },
                                    nullptr, true, templatePath, "26", "No");
}
}  // namespace

// Queues the message once per game and returns true only if it did, so the caller knows whether
// something is coming. The entry sets no wait, so entries behind it stay until StartNextGuide is
// called again. The dye and group versions behave the same.
bool GuideManager::TryHammerAnimGuide() {
    GuideDataManager* data = GuideDataManager::Instance;
    if (_isHammerAnimGuideQueue || !data || data->HasHammerAnimGuided() || !Props() || !Props()->HammerUnlock())
        return false;
    _isHammerAnimGuideQueue = true;
    _guides.push_back([] {
        // Stored before the message appears, so it counts as shown whatever the player answers.
        if (GuideDataManager::Instance) GuideDataManager::Instance->FinishHammerAnimGuide();
        ShowPropAnimation("106", "Prefab/Pfx/GuideAniHammer", Config::PropsType::Hammer);
    });
    return true;
}

bool GuideManager::TryDyeAnimGuide() {
    GuideDataManager* data = GuideDataManager::Instance;
    if (_isDyeAnimGuideQueue || !data || data->HasDyeAnimGuided() || !Props() || !Props()->DyeUnlock()) return false;
    _isDyeAnimGuideQueue = true;
    _guides.push_back([] {
        if (GuideDataManager::Instance) GuideDataManager::Instance->FinishDyeAnimGuide();
        ShowPropAnimation("112", "Prefab/Pfx/GuideAniBrush", Config::PropsType::Dye);
    });
    return true;
}

bool GuideManager::TryElimGroupAnimGuide() {
    GuideDataManager* data = GuideDataManager::Instance;
    if (_isElimGroupAnimGuideQueue || !data || data->HasElimGroupAnimGuided() || !Props() ||
        !Props()->ElimGroupUnlock())
        return false;
    _isElimGroupAnimGuideQueue = true;
    _guides.push_back([] {
        if (GuideDataManager::Instance) GuideDataManager::Instance->FinishElimGroupAnimGuide();
        ShowPropAnimation("114", "Prefab/Pfx/GuideAniBomb", Config::PropsType::ElimGroup);
    });
    return true;
}

// --- immediate triggers ------------------------------------------------------------------------------------------

void GuideManager::TryShowGuideInfoPanel() {
    // Opens the page once per request. With guides skipped the request stays raised and nothing is
    // opened.
    if (!_isShowGuideInfo || SkipGuide()) return;
    _isShowGuideInfo = false;
    if (Screens()) Screens()->OpenPage(UI::UIType::GuideInfo, UI::UIPolicy::Default, UI::PageArgs(UI::GuideInfoType::Guide));
    if (Store::StoreRoot::Inst && Store::StoreRoot::Inst->Analyze) {
        Store::AnalyzeData& analyze = *Store::StoreRoot::Inst->Analyze;
        // The finish mark makes this a one-time step: FirstDragAfterGuideDrag is raised with the
        // first such page and not again by later ones.
        if (!analyze.FirstDragAfterGuideDragFinish) {
            analyze.FirstDragAfterGuideDragFinish = true;
            analyze.FirstDragAfterGuideDrag = true;
        }
    }
}

// Points out the empty holder when the player seems stuck: at least 2 pieces are missing from the
// panel, the holder is free and the game is not lost.
void GuideManager::TryShowHolderHint() {
    Data::Play::PlayDataManager* model = Model();
    if (!model || !GuideDataManager::Instance) return;
    if (Data::Game::GameDataManager::Instance && Data::Game::GameDataManager::Instance->IsFailState()) return;
    const Data::Play::BlockPanelData& panel = *model->BlockPanel;
    if (panel.GetNeedNum() < 2 || panel.HolderData) return;
    // Below 9, a single piece that still fits is reason enough to stay silent. From 9 on the fit
    // is not tested and the hint is shown anyway; 8 with a fitting piece shows nothing, 9 with the
    // same piece does.
    if (model->GridData->FindElementMaxLine() < 9) {
        for (WaitBlockType slot : {WaitBlockType::Middle, WaitBlockType::Left, WaitBlockType::Right}) {
            if (panel.Get(slot) && model->IsBlockCanUse(slot, false)) return;
        }
    }
    GuideDataManager::Instance->ShowHolderGuide();
    if (Analyze()) Analyze()->UpdateForShowHolderGuide();
}

// Follows the first lightning elements from round to round. The first sighting stores the birth
// round of the first element found; later calls look only for elements born in that round and
// close the hint for good once none are left.
void GuideManager::TryShowLightningHint() {
    GuideDataManager* data = GuideDataManager::Instance;
    Data::Play::PlayDataManager* model = Model();
    if (!data || !model || data->HasFirstLightningHint()) return;
    const auto isLightning = [](Data::Play::ElementData* e) {
        // An element without a block is left out, so the block's state is read only where one
        // exists.
        return e && e->HasLightning() && e->Block && e->Block->BirthGoUp();
    };
    std::vector<Data::Play::ElementData*> found;
    if (data->IsFirstLightningRoundStart()) {
        const int32_t round = data->FirstLightningRound();
        found = model->GridData->GetElements(
            [&](Data::Play::ElementData* e) { return isLightning(e) && e->BirthRound == round; });
        if (found.empty()) {
            data->FinishFirstLightningHint();
            return;
        }
    } else {
        found = model->GridData->GetElements(isLightning);
        if (found.empty()) return;
        data->SetFirstLightningRound(found.front()->BirthRound);
    }
    // Reached only with at least one element found, so the arrow below can take the first of them.
    _canShowBombHelp = true;
    if (Board::PlayViewManager::Instance)
        Board::PlayViewManager::Instance->PlayLightningArrow(found.front()->PosX, found.front()->PosY);
    // Checked after the arrow was drawn, so the closing round still shows it once.
    if (data->IsFirstLightningRoundEnd(GameRound())) data->FinishFirstLightningHint();
}

// Meant for the first game only. The round is stored before the page opens and stays stored even
// if there is no screen manager to open it.
void GuideManager::TryShowNoElimHint() {
    Data::Analyze::AnalyzeDataManager* analyze = Analyze();
    if (!analyze || !GuideDataManager::Instance) return;
    if (!analyze->IsFirstGame() || !analyze->IsNoElimHintRound() || !analyze->IsNoElimInFiveRound()) return;
    GuideDataManager::Instance->SetNoElimGuideShowRound(GameRound());
    if (Screens()) Screens()->OpenPage(UI::UIType::GuideInfo, UI::UIPolicy::Default, UI::PageArgs(UI::GuideInfoType::NoElim));
}

// Handles the first high fill state. The early returns leave it unmarked, so it is checked again
// in a later round; this includes the case of an information page that is just opening.
void GuideManager::TryShowDownLineHint() {
    GuideDataManager* data = GuideDataManager::Instance;
    Data::Level::LevelDataManager* level = Data::Level::LevelDataManager::Instance;
    Data::Play::PlayDataManager* model = Model();
    if (!data || !level || !model || data->HasFirstHighFillHint() || level->ShowHighFillHintMin()) return;
    if (Screens()) {
        if (UI::Core::BasePage* page = Screens()->FindCreatedPage(UI::UIType::GuideInfo); page && page->IsOpening)
            return;
    }
    if (!model->GridData->IsHighFillState()) return;
    if (Analyze() && Analyze()->IsFirstGame()) {
        // In a first game outside the upper limit the hint is marked as done without storing a
        // round, so the round number exists only where the hint applied.
        if (!level->ShowHighFillHintMax()) {
            data->FinishHasFirstHighFillHint();
            return;
        }
        data->SetNoSpikesGuideShowRound(GameRound());
    }
    data->FinishHasFirstHighFillHint();
}

// The holder explanation and the bomb help open the Help page, which is not built yet: until it is, neither
// shows anything nor marks itself shown, so the player still gets them once the page exists.
void GuideManager::TryShowHolderMessage() {}

void GuideManager::TryBombHelp(int32_t x, int32_t y) {
    (void)x;
    (void)y;
}

// --- questionnaire triggers --------------------------------------------------------------------------------------

namespace {
int64_t InstallDay() {
    // Without environment data the day is -1, which the callers rely on not matching today.
    return Data::EnvDataManager::Instance
               ? Utils::DateTimeExtension::TimestampDays(Data::EnvDataManager::Instance->InstallTime)
               : -1;
}
// Both functions give whole day numbers, so comparing them tests calendar days and not a span of
// 24 hours.
int64_t TodayNumber() { return Utils::DateTimeExtension::TimestampDays(Utils::DateTime::Now()); }
}  // namespace

// Marked as shown even when guides are skipped; then no page opens, yet true is still returned.
bool GuideManager::TryQuestionGuide() {
    Store::QuestionData* q = Questions();
    if (!q || q->ShowQuestion) return false;
    q->ShowQuestion = true;
    if (!SkipGuide() && Screens()) Screens()->OpenPage(UI::UIType::Questionnaire);
    return true;
}

bool GuideManager::TryLowQuestionGuide() {
    Store::QuestionData* q = Questions();
    Data::Level::LevelDataManager* level = Data::Level::LevelDataManager::Instance;
    if (!q) return false;
    // Has to be worked out before the next line sets the mark it depends on. That mark is set even
    // when the questionnaire is not due, so the first call is the only chance.
    const bool due = !q->ShowLowQuestion && level && level->ShowLowQuestion() && InstallDay() == TodayNumber();
    q->ShowLowQuestion = true;
    if (!due) return false;
    if (!SkipGuide() && Screens()) Screens()->ShowReturnQuestion(Data::Question::QuestionType::Low);
    return true;
}

bool GuideManager::TryHighQuestionGuide() {
    Store::QuestionData* q = Questions();
    Data::Level::LevelDataManager* level = Data::Level::LevelDataManager::Instance;
    // In contrast to the low questionnaire, a failed check leaves the mark unset, so later calls
    // on the install day can still succeed.
    if (!q || q->ShowHighQuestion || !level || !level->ShowHighQuestion() || InstallDay() != TodayNumber())
        return false;
    q->ShowHighQuestion = true;
    if (!SkipGuide() && Screens()) Screens()->ShowReturnQuestion(Data::Question::QuestionType::High);
    return true;
}

bool GuideManager::TryReturnQuestionGuide() {
    Store::QuestionData* q = Questions();
    // Due only on the day right after the install: with install day 100 it appears on day 101, and
    // from day 102 on no more. A missing install day is excluded first, since -1 plus 1 would look
    // like a real day.
    if (!q || q->ShowReturnQuestion || InstallDay() < 0 || TodayNumber() != InstallDay() + 1) return false;
    q->ShowReturnQuestion = true;
    if (Screens()) Screens()->ShowReturnQuestion(Data::Question::QuestionType::Return);
    return true;
}

bool GuideManager::TryUserNewQuestionGuide() {
    Store::QuestionData* q = Questions();
    if (!q || q->SendNewUserQuestion) return false;
    // Here the mark is set only for US English, which skips the page and returns false. For other
    // languages the page is opened and the mark is left unchanged by this function.
    if (!Utils::LangDefine::IsEnglishUs()) {
        if (Screens()) Screens()->OpenPage(UI::UIType::QuestionNewUser);
        return true;
    }
    q->SendNewUserQuestion = true;
    return false;
}

}  // namespace Logic::Guide

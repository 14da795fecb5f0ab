/*
 * Turns replay JSON into steps and deals per user, and fills in the current step and deal during
 * play. Reading passes the file text to ReadJsonText and on to the small Read functions, which
 * throw BadRecord on the first bad value; ReadJsonText catches it and drops the entire record. The
 * getters look games up in the result, so they have nothing to give until a read succeeds. Saving
 * is separate: it overwrites SaveStep or GenerateStep in memory, with counters taken from the
 * store and the timer manager.
 */
#include "puzzle/model/PlayRecord.h"

#include <nlohmann/json.hpp>

#include "control/data/TimerDataManager.h"
#include "engine/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "framework/store/AnalyzeData.h"
#include "framework/store/StoreRoot.h"
#include "framework/store/TimerData.h"
#include "puzzle/model/PlayDataDefine.h"

namespace Data::Play {
namespace {
using Json = nlohmann::ordered_json;

int32_t GameRound() {
    const auto* root = Store::StoreRoot::Inst;
    return root && root->Analyze ? root->Analyze->GameRound : 0;
}

int32_t RoundSeconds() {
    const auto* root = Store::StoreRoot::Inst;
    return root && root->Timer ? root->Timer->RoundS : 0;
}

// Seconds of dragging in the current round; the timer manager keeps them outside the saved records.
int32_t DragSeconds() {
    const auto* timer = Data::Timer::TimerDataManager::Instance;
    return timer ? timer->DragTimeS : 0;
}

// A value of the replay file that is not what the record needs.
struct BadRecord : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An absent or null key yields the absent value without a range check; a present one must be a
// JSON integer, so 3.0 is refused.
int32_t Int(const Json& obj, const char* key, int32_t low, int32_t high, int32_t absent) {
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return absent;
    if (!it->is_number_integer()) throw BadRecord(std::string(key) + " is not an integer");
    // Read as 64 bits so that 3000000000 fails the range test here instead of wrapping in the cast
    // below.
    const int64_t v = it->get<int64_t>();
    if (v < low || v > high) throw BadRecord(std::string(key) + " out of range: " + std::to_string(v));
    return static_cast<int32_t>(v);
}

const Json& Object(const Json& j, const char* what) {
    if (!j.is_object()) throw BadRecord(std::string(what) + " is not an object");
    return j;
}

const Json& Array(const Json& j, const char* what) {
    if (!j.is_array()) throw BadRecord(std::string(what) + " is not a list");
    return j;
}

// Every packed digit within [low, high].
int32_t Packed(const Json& obj, const char* key, int32_t low, int32_t high) {
    const int32_t v = Int(obj, key, 0, 999999999, 0);
    // Digits are taken from the right: with limits 1 to 5, 125 passes and 105 fails at its 0. A
    // value of 0 has no digits to test, so it passes whatever low is.
    for (int32_t rest = v; rest > 0; rest /= 10) {
        if (rest % 10 < low || rest % 10 > high) throw BadRecord(std::string(key) + " has a digit out of range");
    }
    return v;
}

constexpr int32_t Big = 1 << 30;

PlayRecordStep ReadStep(const Json& j) {
    Object(j, "step");
    PlayRecordStep s;
    // A grid size of 0 still gives a limit of 0, so the range stays valid; a size of 9 gives 8.
    const int32_t maxX = std::max(PlayDataDefine::GridX, 1) - 1;
    const int32_t maxY = std::max(PlayDataDefine::GridY, 1) - 1;
    s.Type = Int(j, "Type", -1, static_cast<int32_t>(RecordStepType::Revive), -1);
    s.RoundId = Int(j, "RoundId", -1, Big, -1);
    s.ToHolder = Int(j, "ToHolder", -1, 3, 0);
    s.X = Int(j, "X", -1, maxX, -1);
    s.Y = Int(j, "Y", -1, maxY, -1);
    s.Time = Int(j, "Time", -1, Big, -1);
    s.DragTime = Int(j, "DragTime", -1, Big, -1);
    if (auto it = j.find("UpConfigId0"); it != j.end() && !it->is_null()) {
        for (const Json& id : Array(*it, "UpConfigId0")) {
            if (!id.is_number_integer()) throw BadRecord("UpConfigId0 holds a non-integer");
            const int64_t v = id.get<int64_t>();
            if (v < -1 || v > Big) throw BadRecord("UpConfigId0 out of range");
            s.UpConfigId0.push_back(static_cast<int32_t>(v));
        }
    }
    s.Round = Int(j, "Round", -Big, Big, 0);
    s.PropsId = Int(j, "PropsId", -1, 6, 0);
    return s;
}

BlockRecord ReadBlock(const Json& j) {
    BlockRecord b;
    // Null has to be tested before Object, which would throw; an empty slot becomes a default
    // block.
    if (j.is_null()) return b;
    Object(j, "block record");
    b.ShapeId = Int(j, "ShapeId", 0, Big, 0);
    b.InitRotate = Int(j, "InitRotate", 0, 3, 0);
    b.EType = Packed(j, "EType", 1, 5);
    b.Colors = Packed(j, "Colors", 0, 5);
    b.LoadItem = Packed(j, "LoadItem", 0, 3);
    b.IsAlone = Int(j, "IsAlone", 0, 1, 0);
    b.GenType = Int(j, "GenType", 0, 4, 0);
    return b;
}

PlayRecordGenerate ReadDeal(const Json& j) {
    Object(j, "deal");
    PlayRecordGenerate g;
    g.RoundId = Int(j, "RoundId", -1, Big, -1);
    auto block = [&](const char* key) {
        auto it = j.find(key);
        return it == j.end() ? BlockRecord{} : ReadBlock(*it);
    };
    g.BlockA = block("BlockA");
    g.BlockB = block("BlockB");
    g.BlockC = block("BlockC");
    g.Round = Int(j, "Round", -Big, Big, -1);
    return g;
}

// Expects an object of user ids, each with a list of games, each game a list of items. Pairs in a
// vector keep the file's user order, which ordered_json preserves.
template <typename Item, typename ReadOne>
std::vector<std::pair<std::string, std::vector<std::vector<Item>>>> ReadUsers(const Json& j, const char* what,
                                                                             ReadOne readOne) {
    std::vector<std::pair<std::string, std::vector<std::vector<Item>>>> out;
    for (const auto& [user, games] : Object(j, what).items()) {
        std::vector<std::vector<Item>> list;
        for (const Json& game : Array(games, what)) {
            std::vector<Item> items;
            for (const Json& item : Array(game, what)) items.push_back(readOne(item));
            list.push_back(std::move(items));
        }
        out.emplace_back(user, std::move(list));
    }
    return out;
}
}  // namespace

std::string PlayRecord::ReplayJsonPath() {
    // Built on the first call and then kept, so the data path must be final by then.
    static const std::string path = Engine::Paths::PersistentDataPath() + "/../../ReplayCsv/Replay.json";
    return path;
}

std::string PlayRecord::TestReplayJsonPath() {
    static const std::string path = Engine::Paths::PersistentDataPath() + "/../../ReplayCsv/TestReplay.json";
    return path;
}

std::string PlayRecord::AutoReplayJsonPath() {
    static const std::string path = Engine::Paths::PersistentDataPath() + "/../../ReplayCsv/AutoReplay.json";
    return path;
}

void PlayRecord::SaveGenerate(const BlockData* dataLeft, const BlockData* dataMiddle, const BlockData* dataRight) {
    GenerateStep.Mapping(GameRound(), dataLeft, dataMiddle, dataRight);
}

void PlayRecord::SaveRound(int32_t x, int32_t y, WaitBlockType type, WaitBlockType fillType,
                           const std::vector<int32_t>& goUpIds) {
    const int32_t t = static_cast<int32_t>(type);
    // Types 1 to 4 become holders 0 to 3; other values become -1.
    SaveStep.ToHolder = t >= 1 && t <= 4 ? t - 1 : -1;
    SaveStep.X = x;
    SaveStep.Y = y;
    SaveStep.Time = RoundSeconds();
    // Stored one lower than the enum value, so 1 is saved as 0.
    SaveStep.Type = static_cast<int32_t>(fillType) - 1;
    SaveStep.RoundId = GameRound();
    SaveStep.DragTime = DragSeconds();
    SaveStep.PropsId = -1;
    SaveStep.UpConfigId0 = goUpIds;
}

void PlayRecord::SavePropsRound(int32_t propsId, int32_t x, int32_t y) {
    SaveStep.X = x;
    SaveStep.Y = y;
    SaveStep.Type = static_cast<int32_t>(RecordStepType::UseProps);
    SaveStep.RoundId = GameRound();
    SaveStep.Time = RoundSeconds();
    SaveStep.DragTime = DragSeconds();
    SaveStep.PropsId = propsId;
}

void PlayRecord::SaveReviveRound() {
    SaveStep.Type = static_cast<int32_t>(RecordStepType::Revive);
    SaveStep.RoundId = GameRound();
    // A revive has no board position; -1 is also what ReadStep accepts and uses for a missing one.
    SaveStep.X = -1;
    SaveStep.Y = -1;
    SaveStep.Time = 0;
    SaveStep.DragTime = 0;
}

std::string PlayRecord::ReadJsonString(const std::string& path) {
    // A missing file and a failed read both give empty text, which ReadJsonText turns into no
    // record without a warning of its own.
    if (!Engine::Files::Exists(path)) return {};
    return Engine::Files::Read(path).value_or(std::string{});
}

void PlayRecord::ReadFrom(const std::string& path) { ReadJsonText(ReadJsonString(path)); }

bool PlayRecord::ReadJsonText(const std::string& text) {
    // Cleared first, so a failed read does not leave the previous record in place.
    ReplayData.reset();
    GenerateDataMap.reset();
    if (text.empty()) return false;
    try {
        const Json root = Json::parse(text);
        if (!root.is_object()) throw BadRecord("the file is not an object");
        // Both parts are parsed into locals and stored only when neither threw: good steps with a
        // bad deal leave no record at all. A missing section counts as empty, not as an error.
        StepData steps;
        GenerateData deals;
        if (auto it = root.find("Steps"); it != root.end() && !it->is_null()) {
            steps = ReadUsers<PlayRecordStep>(*it, "Steps", ReadStep);
        }
        if (auto it = root.find("Generates"); it != root.end() && !it->is_null()) {
            deals = ReadUsers<PlayRecordGenerate>(*it, "Generates", ReadDeal);
        }
        ReplayData = std::move(steps);
        GenerateDataMap = std::move(deals);
        return true;
    } catch (const std::exception& e) {
        // Only the reason, never the file's text.
        Engine::Log::Warning(std::string("[PlayRecord] Replay file ignored: ") + e.what());
        ReplayData.reset();
        GenerateDataMap.reset();
        return false;
    }
}

// The pointer leads into ReplayData and dangles after the next read. Null means either no record
// or an unknown user.
const std::vector<PlayRecord::Game>* PlayRecord::GetOnePlayerSteps(const std::string& userId) const {
    if (!ReplayData) return nullptr;
    for (const auto& [user, games] : *ReplayData) {
        if (user == userId) return &games;
    }
    return nullptr;
}

const PlayRecord::Game* PlayRecord::GetOnePlayerSteps(const std::string& userId, int32_t num) const {
    const std::vector<Game>* games = GetOnePlayerSteps(userId);
    // num counts from 0: with two games, 0 and 1 are valid and 2 gives null.
    if (!games || num < 0 || num >= static_cast<int32_t>(games->size())) return nullptr;
    return &(*games)[static_cast<size_t>(num)];
}

// nullopt means no record is loaded, while an empty list means one without users.
std::optional<std::vector<std::string>> PlayRecord::GetAllPlayRecord() const {
    if (!ReplayData) return std::nullopt;
    std::vector<std::string> users;
    for (const auto& [user, games] : *ReplayData) users.push_back(user);
    return users;
}

}  // namespace Data::Play

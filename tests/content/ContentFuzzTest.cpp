// A short fuzzing run of every content parser: templates, particle settings, clips, atlas frame lists, WAV
// files and the configuration asset. Each seed is mutated many times (numbers swapped for hostile ones,
// keys dropped, values re-typed, bytes flipped, cut or grown) and fed to its parser, which must refuse or
// accept without a crash, a hang or a sanitizer report. The parsers' answers are not checked here; the
// damage tables of the parsers' own tests do that.
//
// The run is deterministic (fixed seed) and short inside the suite. A longer run:
//   BLOCKPUZZLE_FUZZ_ITERATIONS=20000 BLOCKPUZZLE_FUZZ_SEED=7 ./build/asan/tests_content_unit --gtest_filter='ContentFuzz*'
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/audio/Audio.h"
#include "engine/audio/WavHeader.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Paths.h"
#include "engine/render/Atlas.h"
#include "engine/scene/GameObject.h"
#include "engine/template/TemplateLoader.h"
#include "framework/config/ConfigChecker.h"
#include "framework/config/ConfigManager.h"
#include "framework/config/ConfLevelUp.h"
#include "framework/config/Configs.h"
#include "puzzle/model/PlayConfig.h"
#include "puzzle/model/PlayDataDefine.h"
#include "puzzle/model/PlayDataManager.h"
#include "tests/fixtures/ConfigBuilder.h"
#include "tests/fixtures/EngineFixture.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/TempContentDir.h"

namespace {
using Json = nlohmann::json;
namespace fs = std::filesystem;

// Reads a positive decimal number from the environment. Unset, empty, zero, negative or partly
// numeric text gives the fallback: "20x" stops the conversion at the x, so it is refused as a
// whole and not read as 20.
int64_t EnvNumber(const char* name, int64_t fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    char* end = nullptr;
    const long long v = std::strtoll(text, &end, 10);
    return (end != nullptr && *end == '\0' && v > 0) ? v : fallback;
}

// Iterations per parser; the suite's default keeps the whole run to a few seconds under the sanitizer.
int64_t Iterations(int64_t suiteDefault) { return EnvNumber("BLOCKPUZZLE_FUZZ_ITERATIONS", suiteDefault); }

// Draws every choice from one generator, so a seed and the order of the calls together fix the
// whole run. Adding or removing a single draw shifts all the mutations after it.
class Mutator {
public:
    explicit Mutator(uint32_t seed) : _rng(seed) {}

    // A uniform index from 0 to n - 1. The distribution's upper bound is inclusive, and for n = 0
    // it would wrap to the largest size_t, hence the early 0; callers that index with the result
    // must rule out an empty container themselves.
    size_t Below(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(_rng); }

    // A number that a parser's target type may not hold.
    Json HostileNumber() {
        // Signed, unsigned and floating values are mixed on purpose. Several sit on both sides of
        // a type's limit: 2147483647 fits int32_t and 2147483648 does not, while 1e39 is finite as
        // a double but beyond the range of a float.
        static const Json numbers[] = {1e22,          -1e22,       1e300,      -1e300,        1e39,
                                       -1e39,         3.4e38,      1e-30,      0,             -1,
                                       2147483647,    2147483648LL, -2147483648LL, -2147483649LL, 4294967296LL,
                                       9223372036854775807LL,      18446744073709551615ULL,   0.5,
                                       -0.0,          8e11,        65536,      11500000,      1.0000001};
        return numbers[Below(std::size(numbers))];
    }

    Json HostileValue() {
        switch (Below(8)) {
        case 0: return nullptr;
        case 1: return Json::array();
        case 2: return Json::object();
        case 3: return "";
        // Has the shape of the seeds' colour strings, but G is not a hexadecimal digit.
        case 4: return "#GGGGGG";
        case 5: return Json::array({HostileNumber(), HostileNumber()});
        case 6: return true;
        default: return HostileNumber();
        }
    }

    // Changes one node of the document somewhere in its tree.
    void MutateJson(Json& doc) {
        // A pointer into the document, so that the change below lands in the tree itself and not
        // in a copy.
        Json* node = &doc;
        // Walk down a random path.
        for (int depth = 0; depth < 8; ++depth) {
            // A non-empty container is entered two times in three, so the root itself is the
            // target in about a third of the calls and deeper nodes are reached less often. A
            // scalar or an empty container ends the walk at once.
            if (node->is_object() && !node->empty() && Below(3) != 0) {
                auto it = node->begin();
                std::advance(it, static_cast<long>(Below(node->size())));
                node = &it.value();
            } else if (node->is_array() && !node->empty() && Below(3) != 0) {
                node = &(*node)[Below(node->size())];
            } else {
                break;
            }
        }
        switch (Below(6)) {
        case 0:
            // An operation that does not suit the node falls through to the next one. The text
            // "UI" with case 0 drawn is neither an object nor an array and so ends in case 2 as a
            // number.
            if (node->is_object() && !node->empty()) {
                auto it = node->begin();
                std::advance(it, static_cast<long>(Below(node->size())));
                node->erase(it);
                return;
            }
            [[fallthrough]];
        case 1:
            if (node->is_array()) {
                if (!node->empty() && Below(2) == 0) {
                    node->erase(node->begin() + static_cast<long>(Below(node->size())));
                } else {
                    // The conditional produces a separate value, so the duplicated element is
                    // copied out before push_back can reallocate the array it comes from. An empty
                    // array has nothing to duplicate and gets a new value.
                    node->push_back(node->empty() ? HostileValue() : (*node)[Below(node->size())]);
                }
                return;
            }
            [[fallthrough]];
        case 2: *node = HostileNumber(); return;
        case 3: *node = HostileValue(); return;
        // Wraps the value one level deeper, 5 becoming [5], so that a parser meets an array where
        // it expects the value itself.
        case 4: *node = Json::array({*node}); return;
        default:
            if (node->is_number()) *node = HostileNumber();
            else *node = HostileValue();
            return;
        }
    }

    // Nudges one number of the document to a nearby or small value, so that many mutants still parse and the
    // code behind the parser runs on them.
    void NudgeNumber(Json& doc) {
        // Pointers to all the numbers at any depth, gathered with an explicit stack. They stay
        // valid because nothing is inserted or erased before the chosen one is overwritten.
        std::vector<Json*> numbers;
        std::vector<Json*> stack{&doc};
        while (!stack.empty()) {
            Json* node = stack.back();
            stack.pop_back();
            if (node->is_number()) numbers.push_back(node);
            else if (node->is_structured()) for (auto& child : *node) stack.push_back(&child);
        }
        // A document without numbers is left unchanged.
        if (numbers.empty()) return;
        Json& n = *numbers[Below(numbers.size())];
        static const double factors[] = {0.0, 0.5, 2.0, 10.0, 1000.0, -1.0};
        // Half the time an integer from -1000 to 999 replaces the number. The other branch scales
        // it as a double, so an integer also changes its JSON type: 20 times 2.0 is stored as
        // 40.0.
        if (Below(2) == 0) n = static_cast<int64_t>(Below(2000)) - 1000;
        else n = n.get<double>() * factors[Below(std::size(factors))];
    }

    Json Mutated(const Json& seed) {
        Json doc = seed;
        // Half of the mutants get a single nudged number and keep their structure; the others take
        // one to four structural changes, which are far more likely to be refused.
        if (Below(2) == 0) {
            NudgeNumber(doc);
            return doc;
        }
        const size_t changes = 1 + Below(4);
        for (size_t i = 0; i < changes; ++i) MutateJson(doc);
        return doc;
    }

    // Byte-level damage: flips, overwrites with extreme bytes, cuts, insertions, length fields.
    std::vector<unsigned char> MutatedBytes(std::vector<unsigned char> bytes, size_t focus) {
        // One to four changes, applied one after another to the already damaged bytes. The loop
        // stops when a cut has emptied the buffer, because index 0 would then lie outside it.
        const size_t changes = 1 + Below(4);
        for (size_t i = 0; i < changes && !bytes.empty(); ++i) {
            // Recomputed on each pass, since cuts and insertions change the size. A focus of 0
            // means the whole buffer, and a larger focus than the buffer is limited to its size.
            const size_t window = std::min(bytes.size(), focus == 0 ? bytes.size() : focus);
            const size_t at = Below(window);
            switch (Below(6)) {
            // Flipping one bit is certain to change the byte, unlike the overwrites, which may
            // write the value already there.
            case 0: bytes[at] ^= static_cast<unsigned char>(1u << Below(8)); break;
            case 1: bytes[at] = Below(2) ? 0xFF : 0x00; break;
            // The new length lies between 0 and the present size, both included, so this cuts or
            // does nothing but does not grow the buffer.
            case 2: bytes.resize(Below(bytes.size() + 1)); break;
            case 3: bytes.insert(bytes.begin() + static_cast<long>(at), static_cast<unsigned char>(Below(256))); break;
            case 4:
                // A 32-bit little-endian field set to something extreme.
                if (at + 4 <= bytes.size()) {
                    static const uint32_t extremes[] = {0xFFFFFFFFu, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFF0u, 0, 1, 65536};
                    const uint32_t v = extremes[Below(std::size(extremes))];
                    // Lowest byte first: 0xFFFFFFF0 is written as F0 FF FF FF. Only the first byte
                    // has to lie within the focus; a field starting at 63 with a focus of 64
                    // reaches to byte 66.
                    for (int b = 0; b < 4; ++b) bytes[at + static_cast<size_t>(b)] = static_cast<unsigned char>(v >> (8 * b));
                }
                break;
            default: bytes[at] = static_cast<unsigned char>(Below(256)); break;
            }
        }
        return bytes;
    }

    // Damages the text as plain bytes over its full length, so the result need be neither valid
    // JSON nor valid UTF-8.
    std::string MutatedText(const std::string& text) {
        std::vector<unsigned char> bytes(text.begin(), text.end());
        bytes = MutatedBytes(std::move(bytes), 0);
        return std::string(bytes.begin(), bytes.end());
    }

private:
    std::mt19937 _rng;
};

// The tests add 0 to 4 to this number, which gives each its own sequence while one setting still
// reproduces them all.
uint32_t Seed() { return static_cast<uint32_t>(EnvNumber("BLOCKPUZZLE_FUZZ_SEED", 20261226)); }

// A file that cannot be opened yields an empty vector, not an error; the caller has to check the
// size.
std::vector<unsigned char> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ContentFuzzTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Remembered before a test creates its TempContentDir, so the atlas and sound seeds are
        // read from the directory in force at set-up.
        built = Engine::Paths::ContentDir();
    }
    std::string built;
};

// Nested objects, arrays, texts, flags and numbers give the random walk different kinds of node to
// hit. The nested particle system sends mutated settings through the template path as well.
const char* const TemplateSeed = R"({
  "name": "Root", "active": true,
  "transform": {"position": [1, 2, 0], "rotation": 15, "scale": [2, 2]},
  "components": [
    {"type": "TextRenderer", "text": "+30", "fontSize": 48, "fontStyle": "Bold", "color": "#FF0000",
     "anchor": "LowerLeft", "alignment": "Right", "sortingLayer": "UI", "sortingOrder": 300},
    {"type": "SpriteMask", "size": [8, 10]},
    {"type": "TweenAnimation", "animationType": "fade", "toFloat": 0.25, "duration": 0.6, "ease": "InOutQuart",
     "loops": -1, "loopType": "Yoyo", "autoPlay": false, "delay": 0.1}],
  "children": [
    {"name": "A", "transform": {"position": [0, -1]}, "components": [{"type": "SpriteRenderer", "sortingOrder": 4}]},
    {"name": "Fx", "components": [{"type": "ParticleSystem", "settings": {"duration": 1, "rate": 20, "maxParticles": 50,
      "lifetime": [0.2, 0.4], "bursts": [{"time": 0, "count": 5}]}}]}
  ]})";

const char* const ParticleSeed = R"({"duration": 1.0, "loop": true, "playOnAwake": true, "maxParticles": 200,
  "seed": 7, "rate": 20, "bursts": [{"time": 0, "count": 12}, {"time": 0.5, "count": 3}],
  "lifetime": [0.4, 0.8], "startSpeed": [2, 4], "startSize": 0.3, "startRotation": [0, 360],
  "angularVelocity": 0, "direction": 90, "spread": 360, "radius": 0.5, "gravity": 1,
  "startColor": "#FFFFFF", "sizeOverLife": [[0, 1], [1, 0]],
  "colorOverLife": [[0, "#FFFFFFFF"], [1, "#FFFFFF00"]], "sortingLayer": "UI", "sortingOrder": 300,
  "space": "local"})";

// Keys appear in both notations, as [time, value] pairs and as objects with "t" and "v". The
// second curve addresses a child named "A", which the test has to create on its target.
const char* const ClipSeed = R"({"name": "Pop", "wrap": "PingPong", "length": 1.5,
  "curves": [
    {"property": "alpha", "keys": [[0, 0], [0.5, 1], [1, 0.25]]},
    {"path": "A", "property": "position", "keys": [{"t": 0, "v": [0, 0, 0]}, {"t": 1, "v": [1, 2, 0]}]},
    {"property": "color", "step": true, "keys": [[0, "#FF0000"], [1, [0, 1, 0, 1]]]},
    {"property": "active", "keys": [[0, true], [0.75, false]]}],
  "events": [{"time": 0.5, "function": "Ping", "int": 3, "float": 0.5, "string": "x"}]})";

// Each round damages the three seeds as JSON trees and runs what is accepted, then damages the
// same seeds as text. A refusal is a valid outcome; the test is about getting through every round.
TEST_F(ContentFuzzTest, TemplatesParticlesAndClipsSurviveMutatedFiles) {
    Mutator m(Seed());
    LogCapture quiet(false);
    // The undamaged seeds are parsed outside the loop and without a catch, so a typing error in
    // one of them fails the test at once.
    const Json templ = Json::parse(TemplateSeed), particles = Json::parse(ParticleSeed), clip = Json::parse(ClipSeed);
    Engine::GameObject* root = Engine::GameObject::Create("FuzzRoot");
    const int64_t n = Iterations(400);
    int64_t accepted[3] = {0, 0, 0};
    for (int64_t i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        {
            const Json doc = m.Mutated(templ);
            Engine::GameObject* made = Engine::TemplateLoader::InstantiateJson(doc, "Prefab/Fuzz", root->transform());
            // The comparison adds 1 or 0; null means that the template was refused.
            accepted[0] += made != nullptr;
            // A few frames let tweens, particles and clips run on whatever numbers were accepted.
            StepFrames(2);
            // Destroyed in the same round, so that instances do not pile up under the shared root.
            if (made) Engine::GameObject::Destroy(made);
        }
        {
            // New settings for each mutant, so no field can carry a value over from an earlier
            // parse.
            Engine::ParticleSettings s;
            std::string error;
            if (Engine::ParticleSettings::Parse(m.Mutated(particles), s, error)) {
                ++accepted[1];
                Engine::GameObject* fx = Engine::GameObject::Create("Fx");
                // The object is switched off while the component receives its settings, so the
                // mutated values are already in place when it is activated.
                fx->SetActive(false);
                fx->AddComponent<Engine::ParticleSystem>()->SetSettings(s);
                fx->SetActive(true);
                StepFrames(3, 0.25f);
                Engine::GameObject::Destroy(fx);
            }
        }
        {
            std::string error;
            if (auto parsed = Engine::AnimationClip::Parse(m.Mutated(clip), "Fuzz", error)) {
                ++accepted[2];
                Engine::GameObject* target = Engine::GameObject::Create("Target");
                // Gives the seed's curve with path "A" a node to move; without it that curve would
                // have no target.
                Engine::GameObject::Create("A")->transform()->SetParent(target->transform());
                // Covers a time before the start, the first key, a point between keys, a late key,
                // a time far past the length of 1.5 and NaN, for which every ordered comparison is
                // false.
                for (float t : {-1.0f, 0.0f, 0.3f, 1.0f, 1e30f, std::nanf("")}) parsed->SampleAt(*target, t);
                Engine::GameObject::Destroy(target);
            }
        }
        // Raw text damage goes through the JSON reader first.
        for (const char* seed : {TemplateSeed, ParticleSeed, ClipSeed}) {
            Json doc;
            try {
                doc = Json::parse(m.MutatedText(seed));
            } catch (const Json::exception&) {
                // Goes on to the next seed, not to the next round: text that is no longer JSON has
                // nothing to offer the parsers below.
                continue;
            }
            Engine::ParticleSettings s;
            std::string error;
            // Each surviving document goes to both parsers whichever seed it came from, so a clip
            // is also read as particle settings and the other way round.
            Engine::ParticleSettings::Parse(doc, s, error);
            Engine::AnimationClip::Parse(doc, "Fuzz", error);
        }
        StepFrames(1);
    }
    // Mutants that still parse exercise the code behind the parsers; a run where none do tests little.
    std::printf("accepted of %lld: templates %lld, particles %lld, clips %lld\n", static_cast<long long>(n),
                static_cast<long long>(accepted[0]), static_cast<long long>(accepted[1]),
                static_cast<long long>(accepted[2]));
    // The three counts are added, so one accepted mutant of any kind is enough.
    EXPECT_GT(accepted[0] + accepted[1] + accepted[2], 0);
}

TEST_F(ContentFuzzTest, AtlasFrameListsSurviveMutation) {
    const fs::path dir = fs::path(built) / "Atlas";
    std::ifstream in(dir / "Common.json");
    // The seed is a built file; without a build the test is skipped and does not count as a
    // failure.
    if (!in) GTEST_SKIP() << "no built atlas in " << dir;
    std::stringstream text;
    text << in.rdbuf();
    const Json seed = Json::parse(text.str());
    TempContentDir content;
    const fs::path sheet = fs::path(content.Path()) / "Atlas";
    fs::create_directories(sheet);
    // The frame list refers to its image by name, so the real sheet is copied into the directory
    // that will hold the mutated list.
    fs::copy_file(dir / seed["image"].get<std::string>(), sheet / seed["image"].get<std::string>());
    const std::string file = (sheet / "Fuzz.json").string();
    Mutator m(Seed() + 1);
    LogCapture quiet(false);
    const int64_t n = Iterations(60);
    for (int64_t i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        Json doc = m.Mutated(seed);
        // Keep the sheet most of the time, so that the frames are read, not only the image name refused.
        if (doc.is_object() && m.Below(4) != 0) doc["image"] = seed["image"];
        // Two loads per round from the same file: first well-formed JSON with altered values, then
        // the original text with damaged bytes, which mostly tests the reading of the JSON.
        content.Write("Atlas/Fuzz.json", doc.dump());
        Engine::Atlas::LoadFile(file);
        content.Write("Atlas/Fuzz.json", m.MutatedText(text.str()));
        Engine::Atlas::LoadFile(file);
    }
}

TEST_F(ContentFuzzTest, WavFilesSurviveMutatedHeaders) {
    const fs::path sounds = fs::path(built) / "Sound";
    const std::vector<unsigned char> seed = ReadBytes(sounds / "Coin.wav");
    // The limit matches the 64-byte window used below; a missing file reads as empty and is
    // skipped here too.
    if (seed.size() < 64) GTEST_SKIP() << "no built sound in " << sounds;
    TempContentDir content;
    Mutator m(Seed() + 2);
    LogCapture quiet(false);
    const int64_t n = Iterations(300);
    for (int64_t i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        // Most damage lands in the header, where the sizes are.
        const auto bytes = m.MutatedBytes(seed, m.Below(4) == 0 ? 0 : 64);
        Engine::WavHeader::Facts facts;
        std::string why;
        // The same bytes are checked in memory first and then loaded from disk, whatever the check
        // answered, so the loader also meets the files that the check refuses.
        Engine::WavHeader::Check(bytes.data(), bytes.size(), facts, why);
        content.Write("Sound/Fuzz.wav", std::string(bytes.begin(), bytes.end()));
        if (auto clip = Engine::Audio::LoadClip("Sound/Fuzz")) Engine::Audio::PlayOneShot(*clip, 1.0f);
    }
}

TEST_F(ContentFuzzTest, TheConfigurationAssetSurvivesMutation) {
    const std::vector<unsigned char> seed = ConfigBuilder::FromContent().Bytes();
    // MutatedBytes leaves an empty buffer empty, so without seed bytes every round would test the
    // same nothing.
    ASSERT_FALSE(seed.empty());
    Mutator m(Seed() + 3);
    LogCapture quiet(false);
    const int64_t n = Iterations(60);
    for (int64_t i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        // Released before each load, so that tables from the previous mutant cannot stand in for
        // ones this mutant failed to fill.
        Config::Configs::Release();
        const auto bytes = m.MutatedBytes(seed, 0);
        Config::ConfigManager::LoadBytes(bytes);
        // Runs even when LoadBytes has refused the bytes, so the checker also has to cope with
        // whatever a failed load leaves behind.
        Config::ConfigChecker::CheckLoaded();
    }
    Config::Configs::Release();
}

// Values the checker lets through must be values the rules can run on: rows of the game's own sources get
// hostile numbers in their integer columns, and every asset that passes the check starts the puzzle model,
// deals blocks for every level and raises rows on the board.
TEST_F(ContentFuzzTest, ConfigurationValuesThatPassTheCheckRunTheModel) {
    const ConfigBuilder base = ConfigBuilder::FromContent();
    const std::vector<std::string> tables = {"common", "blockshape", "levelup", "lineupblock", "lineupgroup",
                                             "colordiff", "guideblock", "guideblockgroup", "initgrid", "hint",
                                             "scorebest"};
    Mutator m(Seed() + 4);
    LogCapture quiet(false);
    const int64_t n = Iterations(40);
    int64_t passed = 0;
    for (int64_t i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        // Each round starts from a fresh copy, so changes do not add up from one configuration to
        // the next.
        ConfigBuilder config = base;
        const size_t changes = 1 + m.Below(3);
        for (size_t c = 0; c < changes; ++c) {
            const std::string& table = tables[m.Below(tables.size())];
            const Json& rows = config.Rows(table);
            // A draw that finds nothing to change is skipped and not repeated, so a round may make
            // fewer changes than drawn, or none.
            if (!rows.is_array() || rows.empty()) continue;
            const Json& row = rows[m.Below(rows.size())];
            if (!row.is_object() || !row.contains("ID")) continue;
            std::vector<std::string> columns;
            for (const auto& [key, value] : row.items()) {
                // ID stays untouched because Set uses it to find the row. Only integer columns and
                // integer lists qualify, judged by the first entry; an empty list counts as well,
                // since it can still grow.
                if (key != "ID" && !key.empty() && key[0] != '_' &&
                    (value.is_number_integer() || (value.is_array() && (value.empty() || value[0].is_number_integer())))) {
                    columns.push_back(key);
                }
            }
            if (columns.empty()) continue;
            const std::string& column = columns[m.Below(columns.size())];
            // The lowest int32_t is written as a subtraction because 2147483648 without its sign
            // does not fit an int32_t.
            static const int32_t small[] = {-1, 0, 1, 2, 3, 5, 6, 7, 9, 11, 20, 21, 100, 65536, 11500000,
                                            2147483647, -2147483647 - 1};
            auto value = [&] { return small[m.Below(std::size(small))]; };
            // A copy, so the row can be read in place while the new value is prepared and then
            // handed to Set.
            Json changed = row[column];
            if (changed.is_array()) {
                // The packer itself refuses rising-row lists of unequal length: change their entries only.
                switch (table == "lineupblock" ? 2 : m.Below(3)) {
                case 0: if (!changed.empty()) changed.erase(changed.begin() + static_cast<long>(m.Below(changed.size()))); break;
                case 1: changed.push_back(value()); break;
                default: if (!changed.empty()) changed[m.Below(changed.size())] = value(); break;
                }
            } else {
                changed = value();
            }
            config.Set(table, row["ID"].get<int>(), column, changed);
        }
        Config::Configs::Release();
        // The order matters: the tables are checked only after a successful load, and an empty
        // answer means no complaints. Leaving here needs no model clean-up, as the model is
        // created further down.
        if (!Config::ConfigManager::LoadBytes(config.Bytes()) || !Config::ConfigChecker::CheckLoaded().empty()) continue;
        ++passed;
        Data::Play::PlayConfig::Reset();
        Data::Play::PlayDataDefine::Init();
        // Instance is read only after Create, and the model is reloaded once the new tables are in
        // place.
        Data::Play::PlayDataManager::Create();
        auto* model = Data::Play::PlayDataManager::Instance;
        model->Reload();
        for (const auto& level : Config::ConfLevelUp::Data) {
            // The model is given the address of a row in the loaded table, so the tables are kept
            // until the model has been released at the end of the round.
            model->LoadLevelConfig(&level);
            // Six deals per level: the positions run 0, 1, 2 twice, k % 4 runs 0, 1, 2, 3, 0, 1,
            // and the first argument is true for the first deal only.
            for (int32_t k = 0; k < 6; ++k) {
                const auto pos = static_cast<Data::Play::BlockPos>(k % 3);
                Data::Play::BlockPtr block =
                    model->OnlyGenerateBlock(k == 0, Data::Play::GenType::None, pos, k % 4, k);
                // No block may come back, and a block is placed only where the test allows it.
                // Deals 3 to 5 aim at the columns of deals 0 to 2 again, so they may find the
                // place taken.
                if (block && model->GridData->FillTest(k % 3, 5, *block)) model->GridData->FillBlock(k % 3, 5, block);
            }
            // Walking through the result is enough here; the rows' contents are not judged.
            for (const auto& row : model->GenerateForLineUp(&level, Data::Play::LoadItemType::None, 1)) {
                (void)row;
            }
            model->GetMatchComboNew();
        }
        // The model goes before the next round, or the clean-up after the loop, releases the
        // tables it was given rows from.
        Data::Play::PlayDataManager::Release();
    }
    // Leaves neither a mutated configuration nor values derived from it to the tests that run
    // afterwards.
    Config::Configs::Release();
    Data::Play::PlayConfig::Reset();
    // Only reported, not asserted: how many mutants pass depends on the seed and on the number of
    // rounds.
    std::printf("configurations that passed the check: %lld of %lld\n", static_cast<long long>(passed),
                static_cast<long long>(n));
}

}  // namespace

// Speed of the puzzle model's hot paths: regrouping and matching a full board, the hint search for one
// block, and one dealt block. Built by ./test, run by hand (see README).
#include <benchmark/benchmark.h>

#include "framework/config/ConfLevelUp.h"
#include "framework/random/RandomDefine.h"
#include "framework/store/StoreRoot.h"
#include "puzzle/model/GroupIdCounter.h"
#include "puzzle/model/PlayConfig.h"
#include "puzzle/model/PlayDataDefine.h"
#include "puzzle/model/PlayDataFactory.h"
#include "puzzle/model/PlayDataManager.h"
#include "tests/fixtures/AsciiBoard.h"
#include "tests/fixtures/ConfigBuilder.h"

namespace {
using namespace Data::Play;

// A full 8 x 10 board of mixed colours with one free cell on top of each column.
std::vector<std::string> FullBoard() {
    const char* colours = "RBGY";
    std::vector<std::string> rows;
    for (int y = 9; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < 8; ++x) {
            if (!row.empty()) row += ' ';
            row += y == 9 ? '.' : colours[((x / 2) + (y / 3)) % 4];
        }
        rows.push_back(row);
    }
    return rows;
}

struct Model {
    Model() {
        ConfigBuilder::FromContent().Load();
        PlayConfig::Reset();
        PlayDataDefine::Init(PlayCommonValues{8, 10, 2, 3});
        Store::StoreRoot::Create();
        PlayDataManager::Create();
        model = PlayDataManager::Instance;
        Utils::RandomDefine::SetPlayRandomSeed(1);
        model->Reload();
        model->LoadLevelConfig(Config::ConfLevelUp::Get(1));
        AsciiBoard::Fill(*model->GridData, FullBoard());
    }
    ~Model() {
        PlayDataManager::Release();
        Store::StoreRoot::Release();
    }
    PlayDataManager* model;
};

void BM_UpdateGroupAndMatch(benchmark::State& state) {
    Model m;
    for (auto _ : state) benchmark::DoNotOptimize(m.model->GetMatchComboNew().size());
}
BENCHMARK(BM_UpdateGroupAndMatch);

void BM_FindHintOneBlock(benchmark::State& state) {
    Model m;
    m.model->UpdateCellGroup();
    BlockPtr block = BlockFromOffsets({{0, 0}}, ItemColor::Red);
    for (auto _ : state) {
        m.model->FindHint(true, block.get());
        benchmark::DoNotOptimize(m.model->GetHintData().X);
    }
}
BENCHMARK(BM_FindHintOneBlock);

void BM_GenerateOne(benchmark::State& state) {
    Model m;
    for (auto _ : state) {
        BlockPtr block = m.model->OnlyGenerateBlock(false, GenType::None, BlockPos::Right, 1, 0);
        benchmark::DoNotOptimize(block.get());
    }
}
BENCHMARK(BM_GenerateOne);

}  // namespace

BENCHMARK_MAIN();

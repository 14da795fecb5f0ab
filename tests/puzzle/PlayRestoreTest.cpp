/*
 * Checks that a game in progress survives being written to the store and read back, and that
 * damaged data is refused. Save writes the board, the slots and some turn state into PlayToken;
 * Reload empties the model; CanRestore and Restore then judge and apply the token. Many tests
 * change the token between Save and Restore to imitate older or damaged saves. The last tests
 * cover single block tokens, version strings and replay files, which go through checks of their
 * own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/config/ConfLevelUp.h"
#include "framework/random/RandomDefine.h"
#include "framework/store/PlayData.h"
#include "framework/store/StoreRoot.h"
#include "puzzle/model/GroupIdCounter.h"
#include "puzzle/model/PlayDataFactory.h"
#include "puzzle/model/PlayDataManager.h"
#include "puzzle/model/PlayRestore.h"
#include "tests/fixtures/AsciiBoard.h"
#include "tests/fixtures/ConfigBuilder.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/PlayModelTest.h"
#include "tests/fixtures/ScopedStoreRoot.h"

namespace {
using namespace Data::Play;

class PlayRestoreTest : public PlayModelTest {
protected:
    // The configuration and the board size must be in place before PlayDataManager is created and
    // a level is loaded. The board is 7 columns by 11 rows, so in the row texts index 9 is y = 1.
    void SetUp() override {
        PlayModelTest::SetUp();
        ASSERT_TRUE(ConfigBuilder::FromContent().Load());
        PlayDataDefine::Init(PlayCommonValues{7, 11, 2, 0});
        // The version is written into the token, so a fixed text keeps the golden comparison
        // independent of the build.
        PlayRestore::AppVersion = "1.4.0";
        PlayDataManager::Create();
        model = PlayDataManager::Instance;
        // A fixed seed makes OnlyGenerateBlock deal the same blocks in each run, on which the
        // board positions and the star in the holder depend.
        Utils::RandomDefine::SetPlayRandomSeed(31337);
        model->Reload();
        model->LoadLevelConfig(Config::ConfLevelUp::Get(1));
    }
    // Builds a block from offsets and one colour per cell. The birth round of 2 shows up again in
    // the golden token, so changing it here breaks that test.
    static BlockPtr Block(const std::vector<std::pair<CellPos, ItemColor>>& cells, int32_t shapeId) {
        return BlockFromOffsets(cells, {.ShapeId = shapeId, .BirthRound = 2});
    }
    // This is a reference into the live store: edits through it are what the next restore reads,
    // and the next Save writes over them. Tests that need an earlier state take a copy by value.
    Store::Json& Token() { return Store::StoreRoot::Inst->Play->PlayToken; }
    // A played position: dealt blocks on the board and in three slots.
    void PlaySomeBlocks() {
        // The dealt shapes are not known beforehand, so an anchor is only a try: FillTest decides,
        // and a block that does not fit there is dropped. The board may therefore hold fewer than
        // four blocks.
        const int32_t anchors[][2] = {{0, 0}, {3, 0}, {0, 2}, {4, 3}};
        for (const auto& a : anchors) {
            BlockPtr block = model->OnlyGenerateBlock(false, GenType::None, BlockPos::Right, 0, 1);
            ASSERT_TRUE(block);
            if (model->GridData->FillTest(a[0], a[1], *block)) model->GridData->FillBlock(a[0], a[1], block);
        }
        // The middle, left and holder slots are filled and the right one stays empty, so a restore
        // has to bring back present slots and an absent one alike.
        model->BlockPanel->AddBlockData(model->OnlyGenerateBlock(false, GenType::None, BlockPos::Middle, 0, 1),
                                        WaitBlockType::Middle);
        model->BlockPanel->AddBlockData(model->OnlyGenerateBlock(false, GenType::None, BlockPos::Left, 0, 1),
                                        WaitBlockType::Left);
        model->BlockPanel->AddBlockData(model->OnlyGenerateBlock(true, GenType::None, BlockPos::Left, 0, 1),
                                        WaitBlockType::Holder);
    }

    ScopedStoreRoot store;
    // Not owned; it points at the instance that SetUp creates.
    PlayDataManager* model = nullptr;
};

// Compares the complete text, so key names, key order and number forms are all fixed; a change to
// any of them is a change of the save format. Empty slots are still written in full, with ShapeId
// -1, no elements and their Has flag false.
TEST_F(PlayRestoreTest, GoldenCompactToken) {
    BlockPtr block = Block({{{0, 0}, ItemColor::Red}, {{1, 0}, ItemColor::Blue}}, 3);
    block->Elements[1]->SetLoadItem(LoadItemType::Coin);
    // The anchor (2,1) is saved as FillX and FillY while the elements keep the offsets 0 and 1, so
    // the block covers (2,1) and (3,1).
    model->GridData->FillBlock(2, 1, block);
    model->Save(false);
    const std::string golden =
        R"({"HasData":true,"Grid":[{"IsAlone":false,"ShapeId":3,"FillX":2,"FillY":1,"Type":0,"RotateDir":0,"Elems":[)"
        R"({"ElemType":1,"PosX":0,"PosY":0,"SubType":0,"Color":1,"Round":0,"HasStar":false,"LoadItem":0,"IsLightningFlag":false,"BirthRound":2,"IsMatch":true},)"
        R"({"ElemType":1,"PosX":1,"PosY":0,"SubType":0,"Color":2,"Round":0,"HasStar":false,"LoadItem":3,"IsLightningFlag":false,"BirthRound":2,"IsMatch":true}],"BirthType":1}],)"
        R"("UseBlock":{"IsAlone":false,"ShapeId":-1,"FillX":0,"FillY":0,"Type":0,"RotateDir":0,"Elems":[],"BirthType":0},)"
        R"("PreBlock":{"IsAlone":false,"ShapeId":-1,"FillX":0,"FillY":0,"Type":0,"RotateDir":0,"Elems":[],"BirthType":0},)"
        R"("NextBlock":{"IsAlone":false,"ShapeId":-1,"FillX":0,"FillY":0,"Type":0,"RotateDir":0,"Elems":[],"BirthType":0},)"
        R"("HolderBlock":{"IsAlone":false,"ShapeId":-1,"FillX":0,"FillY":0,"Type":0,"RotateDir":0,"Elems":[],"BirthType":0},)"
        R"("HasUseBlock":false,"HasPreBlock":false,"HasNextBlock":false,"HasHolderBlock":false,"Version":"1.4.0"})";
    EXPECT_EQ(Token().dump(), golden);
    // The coin and any star do not come back.
    model->Reload();
    ASSERT_TRUE(model->CanRestore());
    ASSERT_TRUE(model->Restore());
    EXPECT_EQ(AsciiBoard::ToRows(*model->GridData)[9], ". . R B . . .");
    EXPECT_FALSE(model->GridData->GetCellAt(3, 1)->Element->HasLoadItem());
}

TEST_F(PlayRestoreTest, SaveRestoreRoundTrip) {
    PlaySomeBlocks();
    model->Save(false);
    // A copy, since Token() returns the live entry and the later Save would change both sides of
    // the comparison.
    const Store::Json saved = Token();
    const std::vector<std::string> board = AsciiBoard::ToRows(*model->GridData);
    model->Reload();
    ASSERT_TRUE(model->CanRestore());
    ASSERT_TRUE(model->Restore());
    EXPECT_EQ(AsciiBoard::ToRows(*model->GridData), board);
    ASSERT_TRUE(model->BlockPanel->MiddleData);
    ASSERT_TRUE(model->BlockPanel->LeftData);
    ASSERT_TRUE(model->BlockPanel->HolderData);
    EXPECT_FALSE(model->BlockPanel->RightData);
    EXPECT_EQ(model->BlockPanel->HolderData->WaitType, WaitBlockType::Holder);
    // Saving the restored game gives the same token, except the star that was not restored.
    model->Save(false);
    Store::Json again = Token();
    Store::Json expected = saved;
    // Only the star in the holder is adjusted, from 2 to 0. Everything else in the token has to
    // come back unchanged.
    for (auto& e : expected["HolderBlock"]["Elems"]) {
        if (e["LoadItem"] == 2) e["LoadItem"] = 0;
    }
    EXPECT_EQ(again, expected);
    // Saving twice with the same board gives identical tokens.
    model->Save(false);
    EXPECT_EQ(Token(), again);
    // An ended game is saved as absent.
    model->Save(true);
    // The board is still full at this point; it is the ended flag alone that makes the save count
    // as absent.
    EXPECT_FALSE(model->CanRestore());
}

TEST_F(PlayRestoreTest, BlocksWaitingToSplitAreSavedWithTheBoard) {
    PlaySomeBlocks();
    // The second board block (in save order: columns from the left, rows from the bottom) waits to be split.
    std::vector<const BlockData*> order;
    // Repeats the order in which Save visits blocks, as SplitBlocks stores indexes into that list.
    // A block covers several cells, so it is entered only when its first cell is met.
    for (int32_t x = 0; x < model->GridData->XSpan; ++x) {
        for (int32_t y = 0; y < model->GridData->YSpan; ++y) {
            const ElementData* e = model->GridData->GetCellAt(x, y)->Element;
            if (e && e->Block && std::find(order.begin(), order.end(), e->Block) == order.end()) order.push_back(e->Block);
        }
    }
    ASSERT_GE(order.size(), 2u);
    // Elements on the board carry board coordinates, unlike the offsets in the token. The position
    // is copied out now because Reload empties the board and the restored one holds newly built
    // blocks, which makes a position the way to find the block again.
    const CellPos waitingAt{order[1]->Elements.front()->PosX, order[1]->Elements.front()->PosY};
    model->Save(false, {order[1]});
    // The value 1 is the index of the second block in Grid, not an id of the block.
    EXPECT_EQ(Token().at("SplitBlocks"), Store::Json::array({1}));
    model->Reload();
    ASSERT_TRUE(model->Restore());
    const auto& waiting = model->GetPlayRestore().RestoredSplitBlocks();
    ASSERT_EQ(waiting.size(), 1u);
    // Compares addresses: the waiting entry has to be the very block that stands on the board. An
    // equal copy would leave a later split working on an object the board does not know.
    EXPECT_EQ(model->GridData->GetCellAt(waitingAt.X, waitingAt.Y)->Element->Block, waiting.front().get());

    // A save without waiting blocks has no such key, and a token without it restores none.
    model->Save(false);
    EXPECT_FALSE(Token().contains("SplitBlocks"));
    model->Reload();
    ASSERT_TRUE(model->Restore());
    EXPECT_TRUE(model->GetPlayRestore().RestoredSplitBlocks().empty());
    // An index off the saved board is logged and dropped.
    Token()["SplitBlocks"] = Store::Json::array({99});
    LogCapture log;
    model->Reload();
    ASSERT_TRUE(model->Restore());
    EXPECT_TRUE(model->GetPlayRestore().RestoredSplitBlocks().empty());
    EXPECT_TRUE(log.Contains("not on the saved board"));
}

TEST_F(PlayRestoreTest, TheRowRiseStateGoesWithTheBoardAndOldSavesReadAsATurnsStart) {
    struct Case {
        const char* name;
        std::function<void(Store::Json&)> change;  // applied to the saved token before the restore
        GoUpCarry restored;
        const char* log;  // a line the restore logs, or nullptr
    };
    // The carry is a number of rows and a flag. Missing keys and rows outside the board's range
    // both read as {1, true}, and a bad number does not refuse the game: -3 and 12, one more than
    // the 11 rows, are merely logged. A row count of 3 is accepted and keeps the saved flag,
    // giving {3, false}.
    const Case cases[] = {
        {"saved after the turn's rows rose", [](Store::Json&) {}, {0, false}, nullptr},
        {"a save without the keys (older versions)",
         [](Store::Json& t) {
             t.erase("GoUpRows");
             t.erase("GoUpFirst");
         },
         {1, true}, nullptr},
        {"rows below zero", [](Store::Json& t) { t["GoUpRows"] = -3; }, {1, true}, "out of range"},
        {"more rows than the board has", [](Store::Json& t) { t["GoUpRows"] = 12; }, {1, true}, "out of range"},
        {"the low-board rule's rows", [](Store::Json& t) { t["GoUpRows"] = 3; }, {3, false}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the model left by the previous case, so that the blocks are placed on a clear
        // board again.
        model->Reload();
        PlaySomeBlocks();
        model->Save(false, {}, GoUpCarry{0, false});
        // Makes sure that the keys really are in the token before a case erases or edits them;
        // otherwise the missing-key case would pass without testing anything.
        EXPECT_EQ(Token().at("GoUpRows"), 0);
        EXPECT_EQ(Token().at("GoUpFirst"), false);
        c.change(Token());
        LogCapture log;
        model->Reload();
        ASSERT_TRUE(model->CanRestore());
        ASSERT_TRUE(model->Restore());
        EXPECT_EQ(model->GetPlayRestore().RestoredGoUp(), c.restored);
        // A null log text skips this check; it does not demand that the restore logs nothing.
        if (c.log) {
            EXPECT_TRUE(log.Contains(c.log));
        }
    }
    // At a turn's start (every save between turns) the keys are left out, so such saves stay as they were.
    model->Save(false, {}, GoUpCarry{});
    EXPECT_FALSE(Token().contains("GoUpRows"));
    EXPECT_FALSE(Token().contains("GoUpFirst"));
}

TEST_F(PlayRestoreTest, EmptiedSlotTokenKeepsItsRotation) {
    BlockPtr middle = Block({{{0, 0}, ItemColor::Red}, {{1, 0}, ItemColor::Blue}}, 3);
    // The rotation is set to a value other than 0, since a fresh slot token has 0 and a lost value
    // would go unnoticed.
    middle->SetRotateDir(3);
    model->BlockPanel->AddBlockData(middle, WaitBlockType::Middle);
    model->Save(false);
    EXPECT_EQ(Token()["UseBlock"]["RotateDir"], 3);
    // The slot's token is reset in place at the next save: everything but its rotation.
    model->BlockDone(WaitBlockType::Middle);
    model->Save(false);
    const Store::Json& use = Token()["UseBlock"];
    // The Has flag decides whether the slot is filled. The rotation left in the token has no
    // effect on the restore, which leaves the middle slot empty below.
    EXPECT_EQ(Token()["HasUseBlock"], false);
    EXPECT_EQ(use["RotateDir"], 3);
    EXPECT_EQ(use["ShapeId"], -1);
    EXPECT_EQ(use["Type"], 0);
    EXPECT_TRUE(use["Elems"].empty());
    model->Reload();
    ASSERT_TRUE(model->Restore());
    EXPECT_FALSE(model->BlockPanel->MiddleData);
}

// Two countdown elements are saved, one at 0 and one at 2. A restore that started the countdown
// afresh from the element's kind would change the first, which must come back with Round 0 and
// able to match.
TEST_F(PlayRestoreTest, FinishedCountdownStaysFinished) {
    BlockPtr block = BlockFromOffsets({{0, 0}}, ItemColor::Red, {.Sub = SubType::Round});
    block->Elements[0]->SetRound(0);
    model->GridData->FillBlock(0, 0, block);
    BlockPtr running = Block({{{0, 0}, ItemColor::Blue}}, 1);
    running->Elements[0]->SubType = SubType::Round;
    running->Elements[0]->SetRound(2);
    model->GridData->FillBlock(1, 0, running);
    model->Save(false);
    model->Reload();
    ASSERT_TRUE(model->Restore());
    EXPECT_EQ(model->GridData->GetCellAt(0, 0)->Element->Round, 0);
    EXPECT_TRUE(model->GridData->GetCellAt(0, 0)->Element->IsMatch);
    EXPECT_EQ(model->GridData->GetCellAt(1, 0)->Element->Round, 2);
}

TEST_F(PlayRestoreTest, TamperedTokensAreNoSavedGame) {
    PlaySomeBlocks();
    model->Save(false);
    const Store::Json good = Token();
    struct Case {
        const char* name;
        std::function<void(Store::Json&)> tamper;
    };
    // Each case spoils one thing in an otherwise good token. For the element off the board, FillX
    // 6 plus offset 3 gives column 9, while the columns end at 6. For two blocks on one cell, the
    // first block is entered a second time, so each copy is valid alone and only the overlap is
    // wrong.
    const std::vector<Case> cases = {
        {"shape id out of range", [](Store::Json& t) { t["Grid"][0]["ShapeId"] = 100000; }},
        {"element off the board", [](Store::Json& t) { t["Grid"][0]["FillX"] = 6; t["Grid"][0]["Elems"][0]["PosX"] = 3; }},
        {"anchor off the board", [](Store::Json& t) { t["Grid"][0]["FillY"] = -2; }},
        {"element type", [](Store::Json& t) { t["Grid"][0]["Elems"][0]["ElemType"] = 9; }},
        {"colour", [](Store::Json& t) { t["UseBlock"]["Elems"][0]["Color"] = 17; }},
        {"slot type", [](Store::Json& t) { t["UseBlock"]["Type"] = 1; }},
        {"two blocks on one cell", [](Store::Json& t) { t["Grid"].push_back(t["Grid"][0]); }},
        {"empty block", [](Store::Json& t) { t["PreBlock"]["Elems"] = Store::Json::array(); }},
        {"countdown", [](Store::Json& t) { t["Grid"][0]["Elems"][0]["Round"] = 1000000; }},
        {"wrong type", [](Store::Json& t) { t["Grid"] = "lots"; }},
        {"not an object", [](Store::Json& t) { t = Store::Json::array(); }},
    };
    for (const Case& c : cases) {
        // Starts each case from the untouched token, so that a refusal comes from this case's
        // change alone.
        Token() = good;
        c.tamper(Token());
        model->Reload();
        LogCapture log(false);
        EXPECT_FALSE(model->CanRestore()) << c.name;
        EXPECT_FALSE(model->Restore()) << c.name;
        EXPECT_FALSE(log.lines.empty()) << c.name;
        // The highest filled row is -1 on an empty board. Together with the empty middle slot,
        // this shows that a refused token leaves no half-restored game behind.
        EXPECT_EQ(model->GridData->FindElementMaxLine(), -1) << c.name;
        EXPECT_FALSE(model->BlockPanel->MiddleData) << c.name;
    }
}

// Dead elements are not saved; a block is saved at its first live element in visiting order, but positioned
// by its first element, dead or not; a block with no live element is not saved at all.
TEST_F(PlayRestoreTest, DeadElementsAreLeftOutOfTheSave) {
    BlockPtr block = Block({{{0, 0}, ItemColor::Red}, {{1, 0}, ItemColor::Blue}, {{2, 0}, ItemColor::Green}}, 3);
    model->GridData->FillBlock(2, 1, block);
    block->Elements[0]->SetDead(true);
    BlockPtr allDead = Block({{{0, 0}, ItemColor::Red}}, 1);
    // Row 4 lies above the other block, so if this dead block were saved after all, the highest
    // filled row at the end would be 4 instead of 1.
    model->GridData->FillBlock(0, 4, allDead);
    allDead->Elements[0]->SetDead(true);
    model->Save(false);
    const Store::Json& grid = Token()["Grid"];
    ASSERT_EQ(grid.size(), 1u) << grid.dump();
    // The anchor still comes from the dead first element at (2,1), and the saved offsets start at
    // 1. Adding them gives columns 3 and 4, so the blue and green elements return to the cells
    // they had. Moving the anchor without the offsets would shift the block.
    EXPECT_EQ(grid[0]["FillX"], 2);
    EXPECT_EQ(grid[0]["FillY"], 1);
    ASSERT_EQ(grid[0]["Elems"].size(), 2u);
    EXPECT_EQ(grid[0]["Elems"][0]["PosX"], 1);
    EXPECT_EQ(grid[0]["Elems"][0]["Color"], static_cast<int>(ItemColor::Blue));
    EXPECT_EQ(grid[0]["Elems"][1]["PosX"], 2);
    model->Reload();
    ASSERT_TRUE(model->Restore());
    EXPECT_EQ(AsciiBoard::ToRows(*model->GridData)[9], ". . . B G . .");
    EXPECT_EQ(model->GridData->FindElementMaxLine(), 1);
}

// The facade's single-block restore runs the same checks as a whole restore.
TEST_F(PlayRestoreTest, FacadeRestoreOfABlockTokenIsValidated) {
    BlockPtr middle = Block({{{0, 0}, ItemColor::Red}, {{1, 0}, ItemColor::Blue}}, 3);
    // The block is not put into the panel here, so its slot is set by hand. It goes into the token
    // and decides where the rebuilt block is placed.
    middle->WaitType = WaitBlockType::Middle;
    BlockToken good;
    good.Mapping(*middle);
    struct Case {
        const char* name;
        std::function<void(BlockToken&)> tamper;
    };
    const std::vector<Case> cases = {
        {"unknown element kind", [](BlockToken& t) { t.Elems[0].ElemType = static_cast<ElementType>(9); }},
        {"no elements", [](BlockToken& t) { t.Elems.clear(); }},
        {"unknown colour", [](BlockToken& t) { t.Elems[1].Color = static_cast<ItemColor>(17); }},
        {"unknown slot", [](BlockToken& t) { t.Type = static_cast<WaitBlockType>(9); }},
        {"unknown shape", [](BlockToken& t) { t.ShapeId = 100000; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BlockToken token = good;
        c.tamper(token);
        LogCapture log(false);
        // A refusal returns no block and must also leave the slot empty, as checked below; a
        // caller can go by the null result alone.
        EXPECT_EQ(model->GenerateForRestore(token, true), nullptr);
        EXPECT_TRUE(log.Contains("[PlayDataManager] Saved block refused"));
        EXPECT_FALSE(model->BlockPanel->MiddleData);
    }
    BlockPtr rebuilt = model->GenerateForRestore(good, true);
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(rebuilt->Elements.size(), 2u);
    // The returned pointer and the slot share one block, so changes made through either are seen
    // by both.
    EXPECT_EQ(model->BlockPanel->MiddleData, rebuilt);
}

TEST_F(PlayRestoreTest, VersionTable) {
    // Two to four numeric parts are accepted, and one or five are not. With two or three parts at
    // least one must be above zero, so "0.0.0" fails and "0.0.1" passes, whereas four zeros are
    // accepted. Signs, letters and empty parts fail.
    const std::pair<const char*, bool> cases[] = {
        {"", false},     {"0.0", false},   {"0.0.0", false}, {"0.0.1", true}, {"1.2", true},  {"1.3.0.7", true}, {"0.0.0.0", true},
        {"1", false},    {"1.2.3.4.5", false}, {"abc", false}, {"1..2", false}, {"-1.2", false}, {"1.2b", false},
    };
    for (const auto& [text, valid] : cases) EXPECT_EQ(PlayRestore::CheckVersion(text), valid) << text;
}

TEST_F(PlayRestoreTest, ReplayFileQueries) {
    PlayRecord record;
    ASSERT_TRUE(record.ReadJsonText(
        R"({"Steps":{"u1":[[{"Type":1,"RoundId":0,"ToHolder":-1,"X":2,"Y":3,"Time":4,"DragTime":1,"UpConfigId0":[604],"Round":0,"PropsId":-1}],
                           [{"Type":5,"X":-1,"Y":-1}]]},
            "Generates":{"u1":[[{"RoundId":0,"BlockA":{"ShapeId":3,"InitRotate":1,"EType":11,"Colors":12,"LoadItem":1,"IsAlone":0,"GenType":1}}]]}})"));
    EXPECT_EQ(record.GetAllPlayRecord(), (std::vector<std::string>{"u1"}));
    // Rounds are counted from 0, so 1 is the second list of u1. That list holds a single step with
    // nothing but Type, X and Y, which makes it the one to read the default values from.
    ASSERT_TRUE(record.GetOnePlayerSteps("u1", 1));
    // Keys a step leaves out keep a fresh record's values: -1 for the six timed and placed ones, 0 elsewhere.
    const PlayRecordStep& revive = record.GetOnePlayerSteps("u1", 1)->at(0);
    EXPECT_EQ(revive.Type, 5);
    EXPECT_EQ(revive.RoundId, -1);
    EXPECT_EQ(revive.Time, -1);
    EXPECT_EQ(revive.DragTime, -1);
    EXPECT_EQ(revive.ToHolder, 0);
    EXPECT_EQ(revive.PropsId, 0);
    EXPECT_EQ(revive.Round, 0);
    // The player has two lists, so index 2 is the first one past the end; an unknown player gives
    // null in the same way.
    EXPECT_EQ(record.GetOnePlayerSteps("u1", 2), nullptr);
    EXPECT_EQ(record.GetOnePlayerSteps("nobody"), nullptr);
    const BlockRecord& dealt = record.GenerateDataMap->at(0).second.at(0).at(0).BlockA;
    BlockPtr block = model->Generator().GenerateForReplay(dealt, 0);
    ASSERT_TRUE(block);
    // Colors and LoadItem hold one decimal digit per element, read from the left. 12 makes the
    // first element 1, red, and the second 2, blue. LoadItem 1 is taken as 01, so the first
    // element carries nothing and the second a lightning.
    EXPECT_EQ(block->Elements[0]->Color, ItemColor::Red);
    EXPECT_EQ(block->Elements[1]->Color, ItemColor::Blue);
    EXPECT_FALSE(block->Elements[0]->HasLoadItem());  // the missing leading digit counts as 0
    EXPECT_TRUE(block->Elements[1]->HasLightning());
}

TEST_F(PlayRestoreTest, BadReplayFilesGiveNoRecord) {
    // The cases run from text that is not JSON, through a root that is not an object, to
    // well-formed files with one value of the wrong type or range. A single bad value refuses the
    // whole file, so no partly read record is left to replay.
    const char* cases[] = {
        "{not json",
        "[1,2,3]",
        R"({"Steps":{"u1":[[{"Type":9}]]}})",
        R"({"Steps":{"u1":[[{"X":70}]]}})",
        R"({"Steps":{"u1":"x"}})",
        R"({"Generates":{"u1":[[{"BlockA":{"Colors":19}}]]}})",
        R"({"Generates":{"u1":[[{"BlockA":{"ShapeId":"3"}}]]}})",
    };
    for (const char* text : cases) {
        PlayRecord record;
        LogCapture log(false);
        EXPECT_FALSE(record.ReadJsonText(text)) << text;
        EXPECT_FALSE(record.GetAllPlayRecord()) << text;
        EXPECT_TRUE(log.Contains("[PlayRecord] Replay file ignored")) << text;
    }
    // Empty text is refused as well, but this check does not ask for a log line.
    PlayRecord missing;
    EXPECT_FALSE(missing.ReadJsonText(""));
    EXPECT_FALSE(missing.GetAllPlayRecord());
}

}  // namespace

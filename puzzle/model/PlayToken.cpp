/*
 * Maps live blocks to tokens and tokens to and from JSON, in three nested levels: game, block and
 * element. Mapping copies from the model, ToJson writes a level by calling the one below it, and
 * FromJson reads it back the same way. Reading is tolerant of missing keys, which leave the field
 * as it was, but throws on a wrong type and does not undo what was already read. Value ranges are
 * not judged here, so a token that was read successfully still has to be validated before use.
 */
#include "puzzle/model/PlayToken.h"

#include "engine/math/Wrap32.h"
#include "puzzle/model/BlockData.h"
#include "puzzle/model/ElementData.h"

namespace Data::Play {
namespace {
using Store::Json;
using Store::StoreJson;

// Enumerations are stored as plain integers, so renumbering an enumerator changes the meaning of
// existing saves.
template <typename E>
int32_t Num(E value) {
    return static_cast<int32_t>(value);
}

// Reads an integer key into an enumeration (range checks belong to the restore).
template <typename E>
void ReadEnum(const Json& in, const char* key, E& out) {
    // A missing or null key leaves the default in place. The value goes through an int32_t because
    // the JSON holds a number, and the cast accepts any number.
    auto it = in.find(key);
    if (it == in.end() || it->is_null()) return;
    int32_t value = 0;
    StoreJson::Read(*it, value, key);
    out = static_cast<E>(value);
}

template <typename T>
void ReadKey(const Json& in, const char* key, T& out) {
    StoreJson::Reader{in}(key, out);
}

// Reads into the existing block, so keys absent from the nested object keep the values the block
// already had.
void ReadBlock(const Json& in, const char* key, BlockToken& out) {
    auto it = in.find(key);
    if (it == in.end() || it->is_null()) return;
    if (!it->is_object()) StoreJson::Fail(key, "an object");
    out.FromJson(*it);
}
}  // namespace

void ElementToken::Mapping(const ElementData& elem, const CellPos& startPos) {
    ElemType = elem.Type;
    // Positions are stored relative to the block's reference cell: an element at column 5 with a
    // reference at column 3 is saved as 2. ValidateBlock adds FillX back to find the cell.
    PosX = Engine::WrapSub(elem.PosX, startPos.X);
    PosY = Engine::WrapSub(elem.PosY, startPos.Y);
    SubType = elem.SubType;
    Color = elem.Color;
    Round = elem.Round;
    // Not taken from the element: a mapped token carries false, although the key is still written
    // and read.
    HasStar = false;
    LoadItem = elem.LoadItem;
    IsLightningFlag = elem.IsLightningFlag;
    BirthRound = elem.BirthRound;
    IsMatch = elem.IsMatch;
}

void ElementToken::ToJson(Json& out) const {
    out["ElemType"] = Num(ElemType);
    out["PosX"] = PosX;
    out["PosY"] = PosY;
    out["SubType"] = Num(SubType);
    out["Color"] = Num(Color);
    out["Round"] = Round;
    out["HasStar"] = HasStar;
    out["LoadItem"] = Num(LoadItem);
    out["IsLightningFlag"] = IsLightningFlag;
    out["BirthRound"] = BirthRound;
    out["IsMatch"] = IsMatch;
}

void ElementToken::FromJson(const Json& in) {
    ReadEnum(in, "ElemType", ElemType);
    ReadKey(in, "PosX", PosX);
    ReadKey(in, "PosY", PosY);
    ReadEnum(in, "SubType", SubType);
    ReadEnum(in, "Color", Color);
    ReadKey(in, "Round", Round);
    ReadKey(in, "HasStar", HasStar);
    ReadEnum(in, "LoadItem", LoadItem);
    ReadKey(in, "IsLightningFlag", IsLightningFlag);
    ReadKey(in, "BirthRound", BirthRound);
    ReadKey(in, "IsMatch", IsMatch);
}

// Refills the token from a live block. The first element's position becomes FillX and FillY, and
// the other elements are stored as offsets from it.
void BlockToken::Mapping(const BlockData& block) {
    IsAlone = block.IsAlone;
    ShapeId = block.ShapeId;
    Type = block.WaitType;
    RotateDir = block.RotateDir;
    BirthType = block.Birth;
    Elems.clear();
    // Without elements there is no reference cell, so FillX and FillY keep their earlier values
    // and Elems stays empty. ValidateBlock rejects such a block by its element count.
    if (block.Elements.empty()) return;
    const CellPos reference = block.Elements.front()->Pos;
    FillX = reference.X;
    FillY = reference.Y;
    for (const ElementPtr& e : block.Elements) {
        // Dead elements are not saved, yet the reference may be one of them. If the first element
        // at (3, 4) is dead and a live one is at (3, 5), the block is saved at (3, 4) with the
        // single offset (0, 1).
        if (e->IsDead) continue;
        ElementToken token;
        token.Mapping(*e, reference);
        Elems.push_back(token);
    }
}

void BlockToken::Reload() {
    // Copied out first, because the assignment below resets every field, including this one.
    const int32_t rotate = RotateDir;
    *this = BlockToken{};
    RotateDir = rotate;
}

void BlockToken::ToJson(Json& out) const {
    out["IsAlone"] = IsAlone;
    out["ShapeId"] = ShapeId;
    out["FillX"] = FillX;
    out["FillY"] = FillY;
    out["Type"] = Num(Type);
    out["RotateDir"] = RotateDir;
    Json elems = Json::array();
    for (const ElementToken& e : Elems) {
        Json item = Json::object();
        e.ToJson(item);
        elems.push_back(std::move(item));
    }
    out["Elems"] = std::move(elems);
    out["BirthType"] = Num(BirthType);
}

void BlockToken::FromJson(const Json& in) {
    ReadKey(in, "IsAlone", IsAlone);
    ReadKey(in, "ShapeId", ShapeId);
    ReadKey(in, "FillX", FillX);
    ReadKey(in, "FillY", FillY);
    ReadEnum(in, "Type", Type);
    ReadKey(in, "RotateDir", RotateDir);
    // A list that is present replaces the old elements; an absent or null one leaves them.
    if (auto it = in.find("Elems"); it != in.end() && !it->is_null()) {
        if (!it->is_array()) StoreJson::Fail("Elems", "a list");
        Elems.clear();
        for (const Json& item : *it) {
            if (!item.is_object()) StoreJson::Fail("Elems", "a list of objects");
            // A new token for each item, so a key missing from one element falls back to its
            // default and not to the value of the element before.
            ElementToken token;
            token.FromJson(item);
            Elems.push_back(token);
        }
    }
    ReadEnum(in, "BirthType", BirthType);
}

// Save calls this before filling the token again. A panel slot that is empty this time therefore
// still carries the RotateDir of the last save, while a filled one gets its block's own through
// Mapping.
void PlayToken::Reload() {
    HasData = false;
    Grid.clear();
    // The panel tokens belong to this token and are reset in place, so each keeps its RotateDir.
    UseBlock.Reload();
    PreBlock.Reload();
    NextBlock.Reload();
    HolderBlock.Reload();
    HasUseBlock = false;
    HasPreBlock = false;
    HasNextBlock = false;
    HasHolderBlock = false;
    SplitBlocks.clear();
    GoUp = GoUpCarry{};
}

Json PlayToken::ToJson() const {
    Json out = Json::object();
    out["HasData"] = HasData;
    Json grid = Json::array();
    for (const BlockToken& b : Grid) {
        Json item = Json::object();
        b.ToJson(item);
        grid.push_back(std::move(item));
    }
    out["Grid"] = std::move(grid);
    auto block = [&](const char* key, const BlockToken& b) {
        Json item = Json::object();
        b.ToJson(item);
        out[key] = std::move(item);
    };
    // The four panel blocks are written even when their slot is empty; the Has flags below tell a
    // reader which of them count.
    block("UseBlock", UseBlock);
    block("PreBlock", PreBlock);
    block("NextBlock", NextBlock);
    block("HolderBlock", HolderBlock);
    out["HasUseBlock"] = HasUseBlock;
    out["HasPreBlock"] = HasPreBlock;
    out["HasNextBlock"] = HasNextBlock;
    out["HasHolderBlock"] = HasHolderBlock;
    out["Version"] = Version;
    if (!SplitBlocks.empty()) out["SplitBlocks"] = StoreJson::Write(SplitBlocks);
    // Both keys are written together or not at all. The default of 1 row and First true is left
    // out, while 2 rows with First true writes both.
    if (GoUp != GoUpCarry{}) {
        out["GoUpRows"] = GoUp.Rows;
        out["GoUpFirst"] = GoUp.First;
    }
    return out;
}

// Expects a fresh token where absent keys should mean defaults. After an exception the token may
// be partly filled, so the caller has to discard it, as ReadToken does.
void PlayToken::FromJson(const Json& in) {
    if (!in.is_object()) StoreJson::Fail("PlayToken", "an object");
    ReadKey(in, "HasData", HasData);
    if (auto it = in.find("Grid"); it != in.end() && !it->is_null()) {
        if (!it->is_array()) StoreJson::Fail("Grid", "a list");
        Grid.clear();
        for (const Json& item : *it) {
            if (!item.is_object()) StoreJson::Fail("Grid", "a list of objects");
            BlockToken token;
            token.FromJson(item);
            Grid.push_back(std::move(token));
        }
    }
    ReadBlock(in, "UseBlock", UseBlock);
    ReadBlock(in, "PreBlock", PreBlock);
    ReadBlock(in, "NextBlock", NextBlock);
    ReadBlock(in, "HolderBlock", HolderBlock);
    ReadKey(in, "HasUseBlock", HasUseBlock);
    ReadKey(in, "HasPreBlock", HasPreBlock);
    ReadKey(in, "HasNextBlock", HasNextBlock);
    ReadKey(in, "HasHolderBlock", HasHolderBlock);
    ReadKey(in, "Version", Version);
    // Indices are taken as they come; Restore checks them against the rebuilt blocks.
    if (auto it = in.find("SplitBlocks"); it != in.end() && !it->is_null()) StoreJson::Read(*it, SplitBlocks, "SplitBlocks");
    ReadKey(in, "GoUpRows", GoUp.Rows);
    ReadKey(in, "GoUpFirst", GoUp.First);
}

}  // namespace Data::Play

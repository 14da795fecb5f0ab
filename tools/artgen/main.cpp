// blockpuzzle-artgen: draws the game's sprite atlases from the recipes in content/Art.
//   blockpuzzle-artgen <recipe dir> <content dir> [--fonts <dir>] [--preview <dir>]
// --preview also writes look-at sheets over a dark background (and a sample board) into <dir>.
// Writes <content dir>/Atlas/<Name>.png and <Name>.json for every <recipe dir>/<Name>.json and fails
// (exit code 1) on a malformed recipe, a duplicate sprite name or a sprite the game needs but no recipe draws.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>
#include <nlohmann/json.hpp>

#include "tools/artgen/Atlas.h"
#include "tools/artgen/Painter.h"
#include "tools/artgen/RequiredSprites.h"
#include "tools/artgen/TileSet.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Replaces every "{}" in the strings of a recipe entry (used by "each" to stamp one entry per value).
json Substitute(const json& value, const std::string& with) {
    // The search resumes after the inserted text, so a value that itself contains "{}" is not
    // expanded again and cannot loop forever. "elem_{}" with "coin" becomes "elem_coin".
    if (value.is_string()) {
        std::string s = value.get<std::string>();
        for (size_t pos = s.find("{}"); pos != std::string::npos; pos = s.find("{}", pos + with.size())) {
            s.replace(pos, 2, with);
        }
        return s;
    }
    if (value.is_array() || value.is_object()) {
        json out = value;
        // Recurses into values only, so object keys keep their "{}". Numbers and booleans come
        // back unchanged, and a filled placeholder stays a string even when the value was a
        // number.
        for (auto it = out.begin(); it != out.end(); ++it) *it = Substitute(*it, with);
        return out;
    }
    return value;
}

// An entry's own pixelsPerUnit wins over the atlas value. Without "pivot" or "border" the sprite
// keeps what it already had; a list that is too short makes at() throw, which fails the atlas.
void ApplyPlacement(const json& entry, float atlasPpu, ArtGen::Sprite& s) {
    s.PixelsPerUnit = entry.value("pixelsPerUnit", atlasPpu);
    if (entry.contains("pivot")) {
        s.PivotX = entry["pivot"].at(0).get<float>();
        s.PivotY = entry["pivot"].at(1).get<float>();
    }
    if (entry.contains("border")) {
        std::array<int, 4> b{};
        for (size_t i = 0; i < 4; ++i) b[i] = entry["border"].at(i).get<int>();
        s.Border = b;
    }
}

// Turns one recipe entry, with any "each" already expanded, into one sprite or a set of sixteen
// and adds them to the atlas. Malformed entries throw, and BuildAtlas reports them.
void BuildEntry(const json& entry, float atlasPpu, ArtGen::Painter& painter, ArtGen::Atlas& atlas) {
    const std::string kind = entry.value("kind", std::string("vector"));
    if (kind == "tileSet") {
        const std::string prefix = entry.at("prefix").get<std::string>();
        for (int id = 0; id < 16; ++id) {
            ArtGen::Sprite s;
            // The id picks both the shape and the name: with prefix "red_", id 5 (right 4 + left
            // 1) is stored as "red_0101".
            s.Name = prefix + ArtGen::OutlineDigits(id);
            s.Image = ArtGen::TileSet::Draw(entry, id, painter);
            ApplyPlacement(entry, atlasPpu, s);
            atlas.Add(std::move(s));
        }
        return;
    }
    if (kind != "vector") throw std::runtime_error("unknown sprite kind '" + kind + "'");
    ArtGen::Sprite s;
    s.Name = entry.at("name").get<std::string>();
    // "size" makes a square sprite and takes precedence; without it both "w" and "h" are required.
    int w = entry.contains("size") ? entry["size"].get<int>() : entry.at("w").get<int>();
    int h = entry.contains("size") ? entry["size"].get<int>() : entry.at("h").get<int>();
    float vw = static_cast<float>(w), vh = static_cast<float>(h);
    if (entry.contains("view")) {
        vw = entry["view"].at(0).get<float>();
        vh = entry["view"].at(1).get<float>();
    }
    s.Image = ArtGen::Canvas(w, h);
    ArtGen::Transform t;
    // Using the smaller ratio fits the whole view without distortion, and the offset centres it. A
    // 200 × 100 sprite with a 100 × 100 view gets scale 1 and offset (50, 0). Without "view" the
    // scale is 1 and the offset zero.
    t.Scale = std::min(static_cast<float>(w) / vw, static_cast<float>(h) / vh);
    t.Offset = {(static_cast<float>(w) - vw * t.Scale) * 0.5f, (static_cast<float>(h) - vh * t.Scale) * 0.5f};
    try {
        painter.DrawOps(s.Image, entry.at("ops"), t);
    } catch (const std::exception& e) {
        // The painter does not know which sprite it is drawing, so the name is added here before
        // the error travels on.
        throw std::runtime_error("sprite " + s.Name + ": " + e.what());
    }
    ApplyPlacement(entry, atlasPpu, s);
    atlas.Add(std::move(s));
}

// A small made-up board drawn from the Play sprites, so a person can judge how blocks join up.
void WriteSampleBoard(const ArtGen::Atlas& atlas, const std::string& path) {
    // Same letter = same block; rows top first.
    const std::vector<std::string> rows = {"RRB.YYYw", "R.BGGY.w", "WWBGGkk.", "rr.ywww.", "rbbyhhh.", "ggbyh..k"};
    // Both cases of R, B, G and Y give the same colour, but the neighbour test compares the
    // letters themselves, so "R" and "r" are separate blocks that do not join. "w" and "W" are
    // different looks.
    auto prefix = [](char c) -> std::string {
        switch (c) {
            case 'R': case 'r': return "red_";
            case 'B': case 'b': return "blue_";
            case 'G': case 'g': return "green_";
            case 'Y': case 'y': return "yellow_";
            case 'w': return "wood_";
            case 'W': return "white_";
            case 'k': return "black_";
            case 'h': return "hint_";
            default: return "";
        }
    };
    // The extra 32 pixels are a margin of 16 on every side, matched by the 16 added in draw. Eight
    // columns and six rows give 928 × 704.
    const int cell = 112, h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
    ArtGen::Canvas board(w * cell + 32, h * cell + 32);
    ArtGen::Color bg;
    ArtGen::Color::Parse("#1A2540", bg);
    for (int y = 0; y < board.Height(); ++y) {
        for (int x = 0; x < board.Width(); ++x) board.Blend(x, y, bg, 1.0f);
    }
    // Cells beyond the board read as empty, so blocks at the border get closed sides there.
    auto at = [&](int x, int y) { return (x < 0 || y < 0 || x >= w || y >= h) ? '.' : rows[y][x]; };
    // Centres the sprite in its cell, whatever its size, and skips names the atlas does not hold.
    auto draw = [&](const std::string& name, int x, int y) {
        if (const auto* s = atlas.Find(name)) {
            board.Draw(s->Image, 16 + x * cell + (cell - s->Image.Width()) / 2, 16 + y * cell + (cell - s->Image.Height()) / 2);
        }
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            draw("tile_cell", x, y);
            char c = at(x, y);
            if (c == '.') continue;
            // The top left "R" has the same letter to its right (4) and below (2), so its id is 6
            // and it uses "red_0110".
            int id = (at(x, y - 1) == c ? 8 : 0) | (at(x + 1, y) == c ? 4 : 0) | (at(x, y + 1) == c ? 2 : 0) |
                     (at(x - 1, y) == c ? 1 : 0);
            draw(prefix(c) + ArtGen::OutlineDigits(id), x, y);
        }
    }
    // These come after the whole board so that they lie over the blocks. Positions are column,
    // then row, counted from zero.
    draw("elem_colorBomb_g", 7, 0);
    draw("elem_colorBomb_y", 7, 1);
    draw("elem_colorBomb_r", 4, 3);
    draw("elem_colorBomb_b", 5, 3);
    draw("elem_coin", 0, 0);
    draw("elem_star", 3, 1);
    draw("label_3", 2, 2);
    draw("tip_fillError", 6, 2);
    ArtGen::SaveCanvas(board, path);
}

// Builds one atlas in full: draw every entry, check the names, then write. Failures are printed
// and returned as false, so main can carry on with the next recipe.
bool BuildAtlas(const fs::path& recipeFile, const std::string& outDir, const std::string& fontDir,
                const std::string& previewDir) {
    const std::string name = recipeFile.stem().string();
    std::ifstream in(recipeFile);
    std::stringstream text;
    // A recipe that cannot be opened leaves the text empty, which json::parse rejects, so it ends
    // in the catch below.
    text << in.rdbuf();
    try {
        json recipe = json::parse(text.str());
        const float ppu = recipe.value("pixelsPerUnit", 100.0f);
        ArtGen::Atlas atlas(name, recipe.value("maxWidth", 2048), recipe.value("padding", 2));
        // The painter keeps a reference to this object rather than a copy, so it needs a named
        // variable declared before the painter, which then outlives it.
        const json defs = recipe.value("defs", json::object());
        ArtGen::Painter painter(defs, fontDir);
        for (const auto& entry : recipe.at("sprites")) {
            if (entry.contains("each")) {
                for (const auto& v : entry["each"]) {
                    json one = entry;
                    // "each" is removed first so that its own list is not carried into every
                    // stamped entry. A string value is inserted without quotes; others use their
                    // JSON text, such as 3 becoming "3".
                    one.erase("each");
                    BuildEntry(Substitute(one, v.is_string() ? v.get<std::string>() : v.dump()), ppu, painter, atlas);
                }
            } else {
                BuildEntry(entry, ppu, painter, atlas);
            }
        }

        // Both name checks run before anything is written, so a failing recipe produces no new
        // atlas files. The first duplicate ends the build, while missing names are all listed
        // before it fails.
        std::set<std::string> seen;
        for (const auto& s : atlas.Sprites()) {
            if (!seen.insert(s.Name).second) {
                std::fprintf(stderr, "artgen: %s: sprite '%s' is drawn twice\n", name.c_str(), s.Name.c_str());
                return false;
            }
        }
        bool complete = true;
        for (const auto& required : ArtGen::RequiredSprites(name)) {
            if (!seen.count(required)) {
                std::fprintf(stderr, "artgen: %s: no recipe draws '%s'\n", name.c_str(), required.c_str());
                complete = false;
            }
        }
        if (!complete) return false;

        std::string error;
        if (!atlas.Write(outDir, error)) {
            std::fprintf(stderr, "artgen: %s: %s\n", name.c_str(), error.c_str());
            return false;
        }
        if (!previewDir.empty()) {
            ArtGen::Color bg;
            ArtGen::Color::Parse("#24304F", bg);
            atlas.WritePreview(previewDir + "/" + name + ".preview.png", bg);
            if (name == "Play") WriteSampleBoard(atlas, previewDir + "/Play.board.png");
        }
        std::printf("artgen: Atlas/%s: %zu sprites\n", name.c_str(), atlas.Sprites().size());
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s: %s\n", recipeFile.string().c_str(), e.what());
        return false;
    }
}

}  // namespace

// Returns 2 for wrong usage, 1 when setup or an atlas fails and 0 when every atlas was built.
int main(int argc, char** argv) {
    std::vector<std::string> positional;
    std::string fontDir = "/usr/share/fonts/truetype/dejavu";
    std::string previewDir;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--fonts" && i + 1 < argc) {
            fontDir = argv[++i];
        } else if (a == "--preview" && i + 1 < argc) {
            previewDir = argv[++i];
        } else {
            // An option given last has no value and lands here too, so "a b --fonts" counts three
            // positionals and prints the usage.
            positional.push_back(a);
        }
    }
    if (positional.size() != 2) {
        std::fprintf(stderr, "usage: blockpuzzle-artgen <recipe dir> <content dir> [--fonts <dir>] [--preview <dir>]\n");
        return 2;
    }
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "artgen: TTF_Init: %s\n", TTF_GetError());
        return 1;
    }
    std::vector<fs::path> recipes;
    std::error_code ec;
    // With the error code overload, a folder that cannot be opened yields an empty range instead
    // of throwing, and the check after the loop reports it.
    for (const auto& e : fs::directory_iterator(positional[0], ec)) {
        if (e.is_regular_file() && e.path().extension() == ".json") recipes.push_back(e.path());
    }
    if (ec) {
        std::fprintf(stderr, "artgen: cannot read %s: %s\n", positional[0].c_str(), ec.message().c_str());
        return 1;
    }
    // Directory order is unspecified; sorting keeps builds and messages in the same order on each
    // run.
    std::sort(recipes.begin(), recipes.end());

    bool ok = true;
    std::set<std::string> built;
    const std::string outDir = positional[1] + "/Atlas";
    for (const auto& r : recipes) {
        // A failure does not stop the loop, so one run reports the problems of all recipes.
        if (BuildAtlas(r, outDir, fontDir, previewDir)) built.insert(r.stem().string());
        else ok = false;
    }
    for (const auto& name : ArtGen::AtlasNames()) {
        // Skipped once something has failed, because a failed recipe is also absent from built and
        // has had its own message. It follows that just the first missing atlas is named.
        if (!built.count(name) && ok) {
            std::fprintf(stderr, "artgen: no recipe for atlas %s\n", name.c_str());
            ok = false;
        }
    }
    // Painters live inside BuildAtlas, so none is left holding fonts when the library shuts down.
    TTF_Quit();
    return ok ? 0 : 1;
}

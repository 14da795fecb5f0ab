// Checks the art and sound that the build generates into the content folder: every atlas sheet loads with
// the size its frame list states, frames lie inside it with unique names, every sprite the game asks for
// is there, and every sound identifier has a well-formed clip.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/artgen/RequiredSprites.h"
#include "tools/soundgen/SoundNames.h"

namespace {

const std::string ContentDir = BLOCKPUZZLE_CONTENT_DIR;

// A file that cannot be opened gives an empty vector instead of an error, since an iterator over a
// failed stream equals the end iterator at once. Callers therefore test emptiness or size before
// they read any byte.
std::vector<unsigned char> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Builds the value low byte first, whatever the byte order of the machine: 0x44 0xAC 0x00 0x00
// gives 44100. Each byte is widened before its shift, so the top byte never reaches a sign bit.
// There is no bounds check; the caller must have at + 3 inside the buffer.
uint32_t Le32(const std::vector<unsigned char>& b, size_t at) {
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
           static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
// The result is unsigned, so 0xFF 0xFF reads as 65535; the sample loop below casts it to int16_t
// to get -1.
uint16_t Le16(const std::vector<unsigned char>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

class GeneratedAtlasTest : public ::testing::TestWithParam<std::string> {};

TEST_P(GeneratedAtlasTest, SheetFramesAndRequiredNames) {
    const std::string name = GetParam();
    const auto text = ReadAll(ContentDir + "/Atlas/" + name + ".json");
    // Stops here because the JSON parser throws on empty input, which would hide the plain cause,
    // a missing file.
    ASSERT_FALSE(text.empty()) << "missing frame list for " << name;
    const auto doc = nlohmann::json::parse(text.begin(), text.end());

    ASSERT_EQ(doc.at("image").get<std::string>(), name + ".png");
    const int width = doc.at("width").get<int>(), height = doc.at("height").get<int>();
    SDL_Surface* sheet = IMG_Load((ContentDir + "/Atlas/" + name + ".png").c_str());
    ASSERT_NE(sheet, nullptr) << IMG_GetError();
    // The two size checks are EXPECTs, so a mismatch does not leave the test before the surface is
    // freed.
    EXPECT_EQ(sheet->w, width);
    EXPECT_EQ(sheet->h, height);
    SDL_FreeSurface(sheet);

    std::set<std::string> names;
    for (const auto& f : doc.at("frames")) {
        const std::string frame = f.at("name").get<std::string>();
        // insert reports false in its second member when the name is already there. The filled set
        // serves again for the required names after the loop.
        EXPECT_TRUE(names.insert(frame).second) << "duplicate frame " << frame;
        const int x = f.at("x").get<int>(), y = f.at("y").get<int>(), w = f.at("w").get<int>(), h = f.at("h").get<int>();
        EXPECT_GT(w, 0) << frame;
        EXPECT_GT(h, 0) << frame;
        // The right and bottom edges are exclusive: x 192 with w 64 just fits a sheet 256 wide.
        EXPECT_TRUE(x >= 0 && y >= 0 && x + w <= width && y + h <= height) << frame << " lies outside the sheet";
        EXPECT_GT(f.at("pixelsPerUnit").get<float>(), 0.0f) << frame;
        const float px = f.at("pivotX").get<float>(), py = f.at("pivotY").get<float>();
        EXPECT_TRUE(px >= 0 && px <= 1 && py >= 0 && py <= 1) << frame;
        // The border is optional. Entries 0 and 2 share the width, 1 and 3 the height, and the
        // strict comparison leaves at least one pixel between them: 9 and 10 pass in a frame 20
        // wide, 10 and 10 do not.
        if (f.contains("border")) {
            const auto& b = f["border"];
            ASSERT_EQ(b.size(), 4u) << frame;
            EXPECT_LT(b[0].get<int>() + b[2].get<int>(), w) << frame;
            EXPECT_LT(b[1].get<int>() + b[3].get<int>(), h) << frame;
        }
    }
    // Checked in one direction: frames beyond the required list are accepted.
    for (const auto& required : ArtGen::RequiredSprites(name)) {
        EXPECT_TRUE(names.count(required)) << name << " lacks " << required;
    }
}

// The atlas name becomes the suffix of the test name, so atlas names must be unique and made of
// characters googletest accepts there.
INSTANTIATE_TEST_SUITE_P(Atlases, GeneratedAtlasTest, ::testing::ValuesIn(ArtGen::AtlasNames()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

TEST(RequiredSpritesTest, OutlineDigitsFollowTheNeighbourMask) {
    // Digits read up, right, down, left; ids outside 1..15 read as the closed tile.
    const struct {
        int Id;
        const char* Digits;
    } cases[] = {{0, "0000"}, {1, "0001"}, {5, "0101"}, {8, "1000"}, {15, "1111"}, {16, "0000"}, {-1, "0000"}};
    // The digits are the id's four bits, highest first: 5 is 4 + 1, hence 0101, which sets right
    // and left. 16 and -1 show that ids out of range are not masked but fall back to 0000.
    for (const auto& c : cases) EXPECT_EQ(ArtGen::OutlineDigits(c.Id), c.Digits) << c.Id;
}

TEST(RequiredSpritesTest, PlayAtlasNamesEveryOutlineOfEveryLook) {
    const auto play = ArtGen::RequiredSprites("Play");
    const std::set<std::string> names(play.begin(), play.end());
    for (const char* look : {"red_", "blue_", "green_", "yellow_", "wood_", "white_", "black_", "hint_"}) {
        // Four of the sixteen outlines stand for the rest: ids 0, 6, 15 and 10.
        for (const char* id : {"0000", "0110", "1111", "1010"}) {
            EXPECT_TRUE(names.count(std::string(look) + id)) << look << id;
        }
    }
    for (const char* n : {"elem_colorBomb_b", "elem_coin", "elem_star", "label_0", "label_9"}) {
        EXPECT_TRUE(names.count(n)) << n;
    }
    // The whole list is compared, so this atlas requires one sprite and no other, with its number
    // padded to two digits.
    EXPECT_EQ(ArtGen::RequiredSprites("Background6"), std::vector<std::string>{"background_06"});
}

TEST(GeneratedSoundTest, EverySoundHasAPcmClip) {
    std::set<std::string_view> seen;
    for (const auto& sound : SoundGen::SoundNames) {
        ASSERT_TRUE(seen.insert(sound.Name).second) << "duplicate sound name " << sound.Name;
        const std::string name(sound.Name);
        const auto b = ReadAll(ContentDir + "/Sound/" + name + ".wav");
        // 44 bytes are the 12-byte RIFF header, a 24-byte format chunk and the 8-byte head of the
        // data chunk. Stopping here keeps the fixed offsets below, the last being bytes 40 to 43,
        // inside the buffer.
        ASSERT_GE(b.size(), 44u) << name << ".wav is missing or too short";
        EXPECT_EQ(std::memcmp(b.data(), "RIFF", 4), 0) << name;
        // The RIFF size leaves out its own first 8 bytes.
        EXPECT_EQ(Le32(b, 4), b.size() - 8) << name;
        EXPECT_EQ(std::memcmp(b.data() + 8, "WAVEfmt ", 8), 0) << name;
        EXPECT_EQ(Le16(b, 20), 1) << name << ": not PCM";
        EXPECT_EQ(Le16(b, 22), 1) << name << ": not mono";
        EXPECT_EQ(Le32(b, 24), 44100u) << name;
        EXPECT_EQ(Le16(b, 34), 16) << name;
        // Finding the data chunk at 36 requires a format chunk with a 16-byte body, 20 + 16, and
        // no other chunk in between.
        EXPECT_EQ(std::memcmp(b.data() + 36, "data", 4), 0) << name;
        const uint32_t bytes = Le32(b, 40);
        EXPECT_EQ(bytes, b.size() - 44) << name;
        // Short clips: between 0.05 s and 1.5 s, and not silent.
        const double seconds = bytes / 2.0 / 44100.0;
        // A mono 16-bit sample takes two bytes, so 4410 bytes last 0.05 s and 132300 bytes last
        // 1.5 s.
        EXPECT_GE(seconds, 0.05) << name;
        EXPECT_LE(seconds, 1.5) << name;
        int peak = 0;
        // The condition i + 1 keeps an odd last byte from being read as half a sample. Widening to
        // int before abs matters for -32768, whose magnitude does not fit in 16 bits.
        for (size_t i = 44; i + 1 < b.size(); i += 2) {
            peak = std::max(peak, std::abs(static_cast<int>(static_cast<int16_t>(Le16(b, i)))));
        }
        EXPECT_GT(peak, 3000) << name << " is (nearly) silent";
        EXPECT_LT(peak, 32767) << name << " reaches full scale";
    }
    // Adding or removing a sound means changing this count too.
    EXPECT_EQ(seen.size(), 61u);
    // Length closes the identifier enum and has no sound of its own, so it must not turn up as a
    // clip name.
    EXPECT_EQ(seen.count("Length"), 0u);
}

}  // namespace

/*
 * Checks text lookup with small made-up tables for language choice and fallback, then with the
 * tables found after Paths::Reset for missing keys. The chosen language is process-wide state in
 * Engine::Localization, so a Reset comes before a language is set and another ends the test. The
 * content tests call Lookup rather than Translate, because Lookup reports a missing key as an
 * empty optional while Translate hands back the key itself.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/Localization.h"
#include "engine/platform/Paths.h"
#include "engine/resources/Resources.h"
#include "framework/util/LangDefine.h"
#include "framework/util/LocaleExtension.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/TempContentDir.h"

namespace {

class LocaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        content.Write("Locale/en.json", R"({"181": "Welcome", "68": "Link"})");
        // German has no "68", so that lookup under de-DE has to be answered by the English table.
        content.Write("Locale/de.json", R"({"181": "Willkommen"})");
        content.Write("Locale/fr.json", "{ not json");
        Engine::Localization::Reset();
    }
    // Runs while the temporary directory still exists, because the fixture's members are destroyed
    // after TearDown.
    void TearDown() override { Engine::Localization::Reset(); }
    TempContentDir content;
};

TEST_F(LocaleTest, TranslatesInTheCurrentLanguageWithEnglishFallback) {
    Engine::Localization::SetLanguage("de-DE");
    EXPECT_EQ(Utils::LocaleExtension::Translate("181"), "Willkommen");
    EXPECT_EQ(Utils::LocaleExtension::Translate("68"), "Link");
    EXPECT_FALSE(Utils::LangDefine::IsEnglishUs());
    Engine::Localization::SetLanguage("en-US");
    EXPECT_TRUE(Utils::LangDefine::IsEnglishUs());
    EXPECT_EQ(Utils::LocaleExtension::Translate("181"), "Welcome");
}

TEST_F(LocaleTest, MissingKeyOrBrokenTableGivesTheKeyAndALogLine) {
    // Capturing starts before the language is set, so the complaint about the broken table is
    // caught whether it is loaded now or at the first lookup.
    LogCapture log;
    Engine::Localization::SetLanguage("fr-FR");
    EXPECT_EQ(Utils::LocaleExtension::Translate("181"), "Welcome");  // broken French table: English
    EXPECT_TRUE(log.Contains("fr.json"));
    EXPECT_EQ(Utils::LocaleExtension::Translate("999"), "999");
    EXPECT_TRUE(log.Contains("999"));
}

TEST(LocaleContent, EnglishTableHasTheKeysTheBoardAndStartUpUse) {
    Engine::Paths::Reset();
    Engine::Localization::Reset();
    Engine::Localization::SetLanguage("en-US");
    for (const char* key : {"68", "69", "70", "71", "73", "181", "182", "183", "184"})
        EXPECT_TRUE(Engine::Localization::Lookup(key).has_value()) << key;
    Engine::Localization::Reset();
}

// Every text key the configuration tables hold (single keys or key lists, as numbers or numeric strings) has an
// English text.
TEST(LocaleContent, EnglishTableHasEveryTextKeyOfTheConfiguration) {
    struct Column {
        const char* table;
        const char* column;
    };
    const Column columns[] = {
        {"common", "GuideTip"},        {"propsitem", "Lang"},   {"propsitem", "Doc"},
        {"store", "Name"},             {"pushrules", "Title"},  {"pushrules", "TextKey"},
        {"newquestion", "QuestionId"}, {"newquestion", "ChooseId"}, {"questionnaire", "QuestionId"},
        {"questionnaire", "ChooseId"},
    };
    Engine::Paths::Reset();
    Engine::Localization::Reset();
    Engine::Localization::SetLanguage("en-US");
    for (const Column& c : columns) {
        SCOPED_TRACE(std::string(c.table) + "." + c.column);
        const auto text = Engine::Resources::LoadText(std::string("Config/") + c.table + ".json");
        ASSERT_TRUE(text.has_value());
        int32_t keys = 0;
        for (const auto& row : nlohmann::json::parse(*text)) {
            // at() throws when a row lacks the column, so a renamed column fails the test instead
            // of being skipped.
            const auto cell = row.at(c.column);
            // A single cell is wrapped so one loop serves both shapes: 68 becomes [68], while [68,
            // 69] stays as it is.
            for (const auto& value : cell.is_array() ? cell : nlohmann::json::array({cell})) {
                const std::string key = value.is_string() ? value.get<std::string>() : std::to_string(value.get<int64_t>());
                const auto english = Engine::Localization::Lookup(key);
                EXPECT_TRUE(english.has_value() && !english->empty()) << "key " << key;
                ++keys;
            }
        }
        // Without this, an empty table would pass with nothing checked.
        EXPECT_GT(keys, 0);
    }
    Engine::Localization::Reset();
}

}  // namespace

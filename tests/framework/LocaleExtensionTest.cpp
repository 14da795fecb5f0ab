#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/platform/Localization.h"
#include "engine/platform/Paths.h"
#include "framework/util/LangDefine.h"
#include "framework/util/LocaleExtension.h"
#include "tests/fixtures/LogCapture.h"

namespace {

class LocaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("locale-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "Locale");
        std::ofstream(dir / "Locale" / "en.json") << R"({"181": "Welcome", "68": "Link"})";
        std::ofstream(dir / "Locale" / "de.json") << R"({"181": "Willkommen"})";
        std::ofstream(dir / "Locale" / "fr.json") << "{ not json";
        Engine::Paths::SetContentDir(dir.string());
        Engine::Localization::Reset();
    }
    void TearDown() override {
        Engine::Localization::Reset();
        Engine::Paths::Reset();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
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

}  // namespace

// Every page of the table whose class is part of the game is made from its shipped template, with every widget
// reference of its binding set (the templates carry their bindings ready-made).
#include <gtest/gtest.h>

#include "screens/core/BaseUI.h"
#include "screens/core/UIType.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/screens/PageFixture.h"

namespace {

class PageTemplatesTest : public PageFixture {};

TEST_F(PageTemplatesTest, EveryBuiltPageLoadsWithEveryReference) {
    int built = 0;
    for (int32_t t = 2; t <= 29; ++t) {
        const auto type = static_cast<UI::UIType>(t);
        const UI::Core::UIInfo* info = screens->FindInfo(type);
        ASSERT_NE(info, nullptr) << t;
        if (!info->PageType.Add) continue;
        SCOPED_TRACE(UI::UITypeName(type));
        LogCapture log;
        UI::Core::BasePage* page = screens->GetPage<UI::Core::BasePage>(type);
        ASSERT_NE(page, nullptr) << (log.lines.empty() ? "" : log.lines.front().text);
        ++built;
        ASSERT_NE(page->BaseUI, nullptr);
        for (const UI::Core::BaseUI::Field& f : page->BaseUI->Fields()) {
            if (f.Name == "Content" || f.Name == "BlackImage") continue;  // optional on every page
            EXPECT_NE(f.Component, nullptr) << f.Name;
        }
    }
    EXPECT_GE(built, 9) << "the top bar, home, level-up, end-of-game and dialog pages at least";
}

}  // namespace

#pragma once
#include "screens/core/BasePage.h"

namespace UI {

// The base of every page of this game: an opening ends a block drag in progress and counts the opening for
// analytics; a finished closing counts the closing.
class GamePage : public UI::Core::BasePage {
public:
    void Prepare(const PageArgs& args) override;
    void Clear() override;
};

}  // namespace UI

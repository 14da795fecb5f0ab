/*
 * Runs the top bar from two sides: clicks pass CanClick and open pages through UIManager, while
 * Messager events, registered in AddEvent and removed in RemoveEvent, refresh the counts. A coin
 * gain goes from AddCoinAnimation into FlyCoin, which launches one coin, books the next and writes
 * a running total as each arrives. The money display has its own canvas, whose earlier orders are
 * stacked in _orderStack, so a raise needs one later reset to return to the order before it. Init
 * must run before the methods that use _ui, because it sets it.
 */
#include "screens/pages/TopPanelPage.h"

#include <string>

#include "control/data/PropsDataManager.h"
#include "control/data/ShopDataManager.h"
#include "engine/core/DelayedTasks.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "framework/message/Messager.h"
#include "framework/sound/SoundManager.h"
#include "presentation/effects/PfxDefine.h"
#include "presentation/effects/PfxInfoFactory.h"
#include "presentation/effects/PfxManager.h"
#include "puzzle/engine/PlayManager.h"
#include "screens/bindings/TopPanelUI.h"
#include "screens/core/UIManager.h"

namespace UI::TopPanel {

using Message::MessageCmd;
using Message::Messager;

void TopPanelPage::Init() {
    _ui = gameObject()->GetComponent<TopPanelUI>();
    const Engine::Ref<TopPanelPage> self(this);
    auto bind = [this, self](const Engine::Ref<Engine::Button>& button, void (TopPanelPage::*op)()) {
        if (!button) return;
        // The callback goes through the reference on each click and does nothing once that yields
        // null, instead of relying on a raw this.
        button->onClick().AddListener(this, [self, op] {
            if (TopPanelPage* page = self.Get()) (page->*op)();
        });
    };
    bind(_ui->ShopBtn, &TopPanelPage::OnClickShop);
    bind(_ui->CoinBtn, &TopPanelPage::OnClickCoin);
    bind(_ui->SettingsBtn, &TopPanelPage::OnClickSettings);
    bind(_ui->HeartBtn, &TopPanelPage::OnClickHeart);
    bind(_ui->HelperBtn, &TopPanelPage::OnClickHelp);
    _orderStack.clear();
    // Room for two raised orders without reallocating; deeper nesting still works, since the
    // vector grows.
    _orderStack.reserve(2);
}

void TopPanelPage::Prepare(const UI::PageArgs& args) {
    GamePage::Prepare(args);
    const bool shopUnlock = Data::Shop::ShopDataManager::Instance && Data::Shop::ShopDataManager::Instance->ShopUnlock();
    if (_ui->ShopGo) _ui->ShopGo->SetActive(shopUnlock);
    if (auto* props = Data::Props::PropsDataManager::Instance) {
        SetCoinText(props->CoinCount());
        if (_ui->HeartNumText) _ui->HeartNumText->SetText(std::to_string(props->LifeCount()));
    }
    // Takes one order off the stack if any is left from before, else puts the money canvas one
    // above the bar.
    OnResetMoney();
    if (_ui->CoinBtn) _ui->CoinBtn->SetEnabled(true);
    if (_ui->HeartBtn) _ui->HeartBtn->SetEnabled(false);
    if (_ui->HeartGo) _ui->HeartGo->SetActive(false);
}

void TopPanelPage::AddEvent() {
    Messager::Add<MessageCmd::OnShopUnlock>(this, &TopPanelPage::OnShopUnlock);
    Messager::Add<MessageCmd::OnPropsCountChange>(this, &TopPanelPage::OnPropsCountChange);
    Messager::Add<MessageCmd::OnPropsChangeFromGrid>(this, &TopPanelPage::OnPropsChangeFromGrid);
    Messager::Add<MessageCmd::OnReviveUnlock>(this, &TopPanelPage::OnReviveUnlock);
    Messager::Add<MessageCmd::OnHomePanelStateChange>(this, &TopPanelPage::OnHomePanelStateChange);
    if (UIManager::Instance) UIManager::Instance->AddTransform("TopPanel_Help", _ui->HelperTrans.Get());
}

void TopPanelPage::RemoveEvent() {
    Messager::Remove<MessageCmd::OnShopUnlock>(this, &TopPanelPage::OnShopUnlock);
    Messager::Remove<MessageCmd::OnPropsCountChange>(this, &TopPanelPage::OnPropsCountChange);
    Messager::Remove<MessageCmd::OnPropsChangeFromGrid>(this, &TopPanelPage::OnPropsChangeFromGrid);
    Messager::Remove<MessageCmd::OnReviveUnlock>(this, &TopPanelPage::OnReviveUnlock);
    Messager::Remove<MessageCmd::OnHomePanelStateChange>(this, &TopPanelPage::OnHomePanelStateChange);
    if (UIManager::Instance) UIManager::Instance->RemoveTransform("TopPanel_Help");
}

// ---- buttons --------------------------------------------------------------------------------------------------

bool TopPanelPage::CanClick() const {
    // This test comes first because the click handlers use UIManager::Instance unchecked once
    // CanClick has returned true.
    if (!UIManager::Instance || !UIManager::Instance->CanButton()) return false;
    return !(Logic::Play::PlayManager::Instance && Logic::Play::PlayManager::Instance->IsRunning);
}

void TopPanelPage::OnClickShop() {
    if (!CanClick()) return;
    UIManager::Instance->OpenPage(UIType::GameShop);
}

void TopPanelPage::OnClickCoin() {
    if (!CanClick()) return;
    if (!Data::Shop::ShopDataManager::Instance || !Data::Shop::ShopDataManager::Instance->ShopUnlock()) return;
    UIManager::Instance->OpenPage(UIType::GameShop);
}

void TopPanelPage::OnClickHeart() {
    if (!CanClick()) return;
    if (!Data::Shop::ShopDataManager::Instance || !Data::Shop::ShopDataManager::Instance->ShopUnlock()) return;
    UIManager::Instance->OpenPage(UIType::GameShop);
}

void TopPanelPage::OnClickHelp() {
    if (!CanClick()) return;
    UIManager::Instance->OpenPage(UIType::Help);
}

void TopPanelPage::OnClickSettings() {
    if (!CanClick()) return;
    // During a game the settings page offers replay and home; over the home page neither.
    const bool inGame = !UIManager::Instance->IsOpenHomePanel;
    UIManager::Instance->OpenPage(UIType::Settings, UI::PageArgs(inGame, inGame));
}

// ---- money display --------------------------------------------------------------------------------------------

void TopPanelPage::OnTopMoney(int32_t order) {
    if (!_ui->MoneyCanvas || !_ui->Canvas) return;
    // The order is saved before it is overwritten. With the money at 311, OnTopMoney(500) keeps
    // 311 and sets 501; the matching reset brings 311 back.
    _orderStack.push_back(_ui->MoneyCanvas->sortingOrder());
    _ui->MoneyCanvas->SetSortingLayerName(_ui->Canvas->sortingLayerName());
    _ui->MoneyCanvas->SetSortingOrder(order + 1);
}

void TopPanelPage::OnShopShow(int32_t order) {
    OnTopMoney(order);
    if (_ui->CoinBtn) _ui->CoinBtn->SetEnabled(false);
    if (_ui->HeartBtn) _ui->HeartBtn->SetEnabled(false);
}

void TopPanelPage::OnShopHide() {
    OnResetMoney();
    if (_ui->CoinBtn) _ui->CoinBtn->SetEnabled(true);
}

void TopPanelPage::OnResetMoney() {
    // The same condition as in OnTopMoney, so a call that could push nothing is matched by one
    // that pops nothing.
    if (!_ui->MoneyCanvas || !_ui->Canvas) return;
    _ui->MoneyCanvas->SetSortingLayerName(_ui->Canvas->sortingLayerName());
    // Last kept, first restored: raises from 311 to 501 and then 601 unwind to 501 and then 311.
    if (!_orderStack.empty()) {
        _ui->MoneyCanvas->SetSortingOrder(_orderStack.back());
        _orderStack.pop_back();
    } else {
        _ui->MoneyCanvas->SetSortingOrder(_ui->Canvas->sortingOrder() + 1);
    }
}

void TopPanelPage::OnHomePanelStateChange(bool isOpen) {
    // Above the home page while it is open; level with the main panel during play.
    if (_ui->Canvas) _ui->Canvas->SetSortingOrder(isOpen ? 310 : 100);
    // One above the bar in both states, the same gap OnResetMoney uses when no order is kept.
    if (_ui->MoneyCanvas) _ui->MoneyCanvas->SetSortingOrder(isOpen ? 311 : 101);
}

void TopPanelPage::SetCoinText(int32_t value) {
    if (_ui->CoinNumText) _ui->CoinNumText->SetText(std::to_string(value));
}

// ---- messages -------------------------------------------------------------------------------------------------

void TopPanelPage::OnShopUnlock() {
    if (_ui->ShopGo) _ui->ShopGo->SetActive(true);
}

void TopPanelPage::OnPropsCountChange(Pfx::PropsChangeDes des) {
    if (des.PType == Config::PropsType::Life) {
        if (_ui->HeartNumText) _ui->HeartNumText->SetText(std::to_string(des.NewNum));
    } else if (des.PType == Config::PropsType::Coin) {
        // This message carries no position, so the coins start from world x 0, y 0; the difference
        // is negative for spending, which AddCoinAnimation shows without a flight.
        AddCoinAnimation(des.NewNum - des.OldNum, des.OldNum, 0.0f, 0.0f);
    }
}

void TopPanelPage::OnPropsChangeFromGrid(Pfx::PropsChangeDes des, Engine::Vector3 worldPos) {
    if (des.PType != Config::PropsType::Coin) return;
    AddCoinAnimation(des.NewNum - des.OldNum, des.OldNum, worldPos.x, worldPos.y);
}

void TopPanelPage::OnReviveUnlock() {
    if (_ui->HeartGo) _ui->HeartGo->SetActive(false);
}

// ---- coin count-up --------------------------------------------------------------------------------------------

int32_t TopPanelPage::CoinFlyCount(int32_t num) {
    // Below five, one coin flies per coin won, so 3 gives 3. Zero or a loss gives 0, which is what
    // stops AddCoinAnimation before any flight.
    if (num < 5) return num > 0 ? num : 0;
    if (num <= 10) return 5;
    if (num <= 50) return 10;
    return 20;
}

// The last coin, k equal to sum, lands exactly on start + num, so truncation leaves no remainder.
// From 100 with 7 won over 5 coins the text reads 101, 102, 104, 105, 107.
int32_t TopPanelPage::CoinTextAt(int32_t start, int32_t num, int32_t k, int32_t sum) {
    // Guards the division below; without any flying coins the result is simply the final total.
    if (sum <= 0) return start + num;
    // In 64 bits: a large win times the coin index stays exact before the division.
    return start + static_cast<int32_t>(static_cast<int64_t>(num) * k / sum);
}

void TopPanelPage::AddCoinAnimation(int32_t num, int32_t start, float x, float y) {
    // A loss writes its total here and ends at the sum test; a change of 0 writes nothing.
    if (num < 0) SetCoinText(start + num);
    const int32_t sum = CoinFlyCount(num);
    if (sum <= 0) return;
    FlyCoin(num, start, Engine::Vector3(x, y, CoinZ), 1, sum);
}

void TopPanelPage::FlyCoin(int32_t num, int32_t start, Engine::Vector3 origin, int32_t k, int32_t sum) {
    const Engine::Ref<TopPanelPage> self(this);
    // The total is fixed at launch and captured, so each arrival writes an absolute value and does
    // not depend on what the text shows at that moment.
    const int32_t shown = CoinTextAt(start, num, k, sum);
    auto arrive = [self, shown](Engine::Transform*) {
        if (Sound::SoundManager::Instance) Sound::SoundManager::Instance->PlaySound(Sound::SoundIndex::Coin);
        if (TopPanelPage* page = self.Get()) page->SetCoinText(shown);
    };
    // Without an icon the coin flies to where it started, and its arrival still updates the text.
    Engine::Vector3 target = origin;
    if (_ui->CoinIconTrans) target = _ui->CoinIconTrans->position();
    target.z = CoinZ;
    const std::string* path = Pfx::PfxDefine::GetPath(Pfx::PfxType::Coin);
    if (Pfx::PfxManager::Instance && path) {
        Pfx::PfxInfoRef info = Pfx::PfxInfoFactory::Pop(*path, origin, target, nullptr, CoinFlyTime, 0.0f,
                                                        CoinDestroyDelay, arrive, true, false, false, true, true,
                                                        Engine::Ease::InBack);
        Pfx::PfxManager::Instance->ShowEffect(info, nullptr, false);
    } else {
        // Without the effect manager (no effect page) the count still reaches its end, at once.
        arrive(nullptr);
    }
    // Coin numbers run from 1 to sum, so 20 coins take 19 delays of 50 ms, 950 ms between first
    // and last launch.
    if (k >= sum) return;
    Engine::Delay(CoinSpacingMs, self, [self, num, start, origin, k, sum] {
        if (TopPanelPage* page = self.Get()) page->FlyCoin(num, start, origin, k + 1, sum);
    });
}

}  // namespace UI::TopPanel

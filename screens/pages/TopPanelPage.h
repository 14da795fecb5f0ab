#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "presentation/effects/PropsChangeDes.h"
#include "screens/core/GamePage.h"

namespace UI {
class TopPanelUI;
}

namespace UI::TopPanel {

// The strip at the top of the screen: shop, settings and help buttons and the coin display. It counts the coins
// up with flying coins when coins are won and moves above the home page while that page is open (order 310,
// money 311) and down to the main panel's level during play (100, money 101). Its buttons act only while no
// tutorial group forbids them and no turn runs.
class TopPanelPage : public UI::GamePage {
public:
    // Spacing of the flying coins of one count-up.
    static constexpr int32_t CoinSpacingMs = 50;
    static constexpr float CoinFlyTime = 1.0f;
    static constexpr float CoinDestroyDelay = 0.3f;
    // Flying coins land at this depth.
    static constexpr float CoinZ = 10.0f;

    void Init() override;
    void Prepare(const UI::PageArgs& args) override;
    void AddEvent() override;
    void RemoveEvent() override;

    // Raises the money display above a page sorting at order (its current order is kept to return to).
    void OnTopMoney(int32_t order);
    // Same, and the coin and heart buttons off while the shop is up.
    void OnShopShow(int32_t order);
    // Back to the kept order (or one above the bar); the coin button on again, the heart button stays off.
    void OnShopHide();

    // Counts the coin text from start by num with flying coins from (x, y); a loss shows at once.
    void AddCoinAnimation(int32_t num, int32_t start, float x, float y);
    // How many coins fly for a change of num: num below 5, 5 up to 10, 10 up to 50, 20 above.
    static int32_t CoinFlyCount(int32_t num);
    // The coin text once coin k of sum has landed (whole coins, truncated).
    static int32_t CoinTextAt(int32_t start, int32_t num, int32_t k, int32_t sum);

    // The orders kept by OnTopMoney and OnShopShow (tests).
    const std::vector<int32_t>& OrderStack() const { return _orderStack; }

private:
    // True while no tutorial group forbids the buttons and no turn runs.
    bool CanClick() const;
    void OnClickShop();
    void OnClickCoin();
    void OnClickHeart();
    void OnClickHelp();
    void OnClickSettings();

    void OnShopUnlock();
    void OnPropsCountChange(Pfx::PropsChangeDes des);
    void OnPropsChangeFromGrid(Pfx::PropsChangeDes des, Engine::Vector3 worldPos);
    void OnReviveUnlock();
    void OnHomePanelStateChange(bool isOpen);
    void OnResetMoney();
    void SetCoinText(int32_t value);
    // Coin k of sum flies; the next one is due CoinSpacingMs later (a delay bound to this page).
    void FlyCoin(int32_t num, int32_t start, Engine::Vector3 origin, int32_t k, int32_t sum);

    UI::TopPanelUI* _ui = nullptr;
    std::vector<int32_t> _orderStack;
};

}  // namespace UI::TopPanel

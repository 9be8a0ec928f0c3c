#pragma once

#include <memory>

#include "bingo/core/view/BingoView.h"
#include "bingo/view/hud/HUDIconWithText.h"
#include "bingo/view/hud/HUDXPProgress.h"
#include "bingo/vo/popups/VOHUDCreate.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "platform/display/TextField.h"

namespace bingo {

// The HUD's top bar: the experience bar, the chips, coins, boosters and keys counters, and the
// time left to the next login bonus under the chips.
class HUDTopView : public BingoView {
public:
    explicit HUDTopView(std::shared_ptr<VOHUDCreate> vo = nullptr);

    void init(const std::shared_ptr<core::AssetsClassPool>& pool);
    // Milliseconds; 0 or less empties the text.
    void setRefillTime(double ms);
    const std::shared_ptr<HUDXPProgress>& xpBar() const { return _xpBar; }
    const std::shared_ptr<HUDIconWithText>& chips() const { return _chips; }
    const std::shared_ptr<HUDIconWithText>& coins() const { return _coins; }
    const std::shared_ptr<HUDIconWithText>& boosters() const { return _boosters; }
    const std::shared_ptr<HUDIconWithText>& keys() const { return _keys; }
    const std::shared_ptr<platform::display::TextField>& refillText() const { return _refillTxt; }
    const std::shared_ptr<VOHUDCreate>& vo() const { return _vo; }
    void cleanUp() override;

private:
    std::shared_ptr<HUDIconWithText> addCounter(int type, unsigned layoutKey);

    std::shared_ptr<VOHUDCreate> _vo;
    std::shared_ptr<HUDXPProgress> _xpBar;
    std::shared_ptr<HUDIconWithText> _chips, _coins, _boosters, _keys;
    std::shared_ptr<platform::display::TextField> _refillTxt;
    std::vector<std::pair<std::shared_ptr<HUDIconWithText>, platform::events::ListenerId>> _plusListeners;
};

}  // namespace bingo

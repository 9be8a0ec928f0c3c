#pragma once

#include <memory>

#include "bingo/core/view/BingoView.h"

namespace core {
class AssetsClassPool;
class LocaleXML;
}  // namespace core

namespace bingo {

// One state of the buy-card screen: its art, faded in when shown and taken off when hidden.
class BuyCardViewState : public BingoView {
public:
    static constexpr unsigned STATE_BUY_CARD = 0;
    static constexpr unsigned STATE_WAIT_FOR_GAME_START = 1;

    void show();
    void hide();
    virtual void init(const std::shared_ptr<core::AssetsClassPool>& pool,
                      const std::shared_ptr<core::LocaleXML>& locale);
    const platform::display::DisplayObjectPtr& display() const { return _display; }
    // The named child of the state's art; null without it.
    platform::display::DisplayObjectPtr part(const char* name) const;

protected:
    void setDisplay(const std::shared_ptr<core::AssetsClassPool>& pool, const char* key);

    platform::display::DisplayObjectPtr _display;
    std::shared_ptr<core::LocaleXML> _localeXML;
};

}  // namespace bingo

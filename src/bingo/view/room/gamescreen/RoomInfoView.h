#pragma once

#include <memory>

#include "bingo/view/room/gamescreen/GameScreenComponent.h"

namespace core {
class LocaleXML;
class Tweener;
}  // namespace core

namespace bingo {

// The room's logo, its player count and the round's bingos left, which pulses with a sound when
// it changes to a value below 16.
class RoomInfoView : public GameScreenComponent {
public:
    static constexpr int PULSE_BELOW = 16;

    void init(core::nsViewSetter, const std::shared_ptr<core::AssetsClassPool>& pool, const InitData& extra) override;
    void addRoomLogo(const platform::display::DisplayObjectPtr& logo);
    void updateInfo(int players, int bingosLeft, const std::shared_ptr<core::LocaleXML>& locale);
    const platform::display::DisplayObjectPtr& panel() const { return _display; }
    const platform::display::DisplayObjectPtr& logo() const { return _logo; }
    void cleanUp() override;

protected:
    void updatePlayers(int players);
    void updateBingosLeft(int bingosLeft);

    platform::display::DisplayObjectPtr _display;
    platform::display::DisplayObjectPtr _logo;
    double _boxX = 42, _boxY = -3, _boxW = 122, _boxH = 60;
    int _players = -1;
    int _bingosLeft = -1;
    std::shared_ptr<core::LocaleXML> _locale;
    std::shared_ptr<core::Tweener> _pulse;
};

}  // namespace bingo

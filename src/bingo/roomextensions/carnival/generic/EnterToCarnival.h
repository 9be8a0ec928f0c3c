#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bingo/core/view/BingoView.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/tween/Tween.h"
#include "platform/value/Value.h"

namespace core {
class LocaleXML;
}

namespace bingo {

// The carnival's entry panel, in the card's place between games: the player picks the card's
// price from a drop-up list and presses Play, after which it counts 3, 2, 1, GO while the card is
// bought.
class EnterToCarnival : public BingoView {
public:
    static constexpr const char* LABEL = "Play for ";

    void init(const std::map<std::string, platform::Value>& artClasses, const std::vector<int>& prices,
              const std::shared_ptr<core::LocaleXML>& locale);
    void countDown();
    std::function<void()> updateFunction() {
        return [this] { writeLabels(); };
    }

    const std::vector<int>& prices() const { return _prices; }
    bool listOpen() const { return _listOpen; }
    const std::shared_ptr<platform::display::DisplayObjectContainer>& panel() const { return _panel; }
    // Button 0 holds the Play and list buttons; the others one price each.
    const std::vector<std::shared_ptr<platform::display::DisplayObjectContainer>>& buttons() const { return _buttons; }
    platform::display::DisplayObjectPtr playButton() const;
    platform::display::DisplayObjectPtr listButton() const;
    std::string counterText() const;
    std::string labelOf(std::size_t button) const;

    void cleanUp() override;

private:
    void toggleList();
    void choosePrice(std::size_t button);
    void writeLabels();
    void tick(int counter);

    std::shared_ptr<platform::display::DisplayObjectContainer> _panel;
    std::vector<std::shared_ptr<platform::display::DisplayObjectContainer>> _buttons;
    std::vector<std::pair<platform::display::DisplayObjectPtr, platform::events::ListenerId>> _listeners;
    std::vector<int> _prices;
    bool _listOpen = false;
    double _scale = 1;
    std::vector<platform::tween::TweenPtr> _tweens;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo

#include "bingo/device/services/PreloaderHandler.h"

#include <algorithm>
#include <cmath>

#include "core/events/GameEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace bingo {

void PreloaderHandler::init() {
    _display = getInjectedInstance<platform::display::Sprite>("splashScreenProgress");
    _progressListener = addEventListener(PROGRESS, [this](platform::events::Event& e) {
        auto* notice = dynamic_cast<core::GameEvent*>(&e);
        if (!notice) return;
        const platform::Value data = notice->eventData()->data();
        const double total = data.get("bytesTotal").toNumber();
        if (total > 0) draw(data.get("bytesLoaded").toNumber() / total);
    });
    _completeListener = addEventListener(INIT_COMPLETE, [this](platform::events::Event&) { stop(); });
    draw(0.05);
}

void PreloaderHandler::draw(double fraction) {
    const auto percent = static_cast<unsigned>(std::max(0.0, std::floor(std::min(100.0, fraction * 100))));
    if (!_display) return;
    auto bar =
        std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(_display->getChildByName("progressBar"));
    if (!bar) return;
    if (auto mask = bar->getChildByName("msk")) mask->setX(percent / 100.0 * mask->width());
    if (auto text = std::dynamic_pointer_cast<platform::display::TextField>(bar->getChildByName("txt")))
        text->setText(std::to_string(percent) + "% Loaded");
}

void PreloaderHandler::stop() {
    _display.reset();
    if (_progressListener) removeEventListener(_progressListener);
    if (_completeListener) removeEventListener(_completeListener);
    _progressListener = _completeListener = 0;
}

void PreloaderHandler::cleanUp() {
    stop();
    BingoService::cleanUp();
}

}  // namespace bingo

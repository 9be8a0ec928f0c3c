#pragma once

#include <memory>
#include <string>

#include "bingo/core/view/BingoView.h"
#include "platform/value/Value.h"

namespace core {
class AssetsClassPool;
}

namespace bingo {

class BingoSettingsXML;

// One lobby tab: a dark rounded square with the tab's picture. A tab with fewer than three rooms
// is not usable: it shows the coming-soon overlay. Taps go to the tab, never to its art.
class LobbyTypeIcon : public BingoView {
public:
    static constexpr std::size_t MIN_ROOMS = 3;

    static bool isUsable(const platform::Value& record);

    explicit LobbyTypeIcon(const platform::Value& record = platform::Value::object());

    void init(const std::shared_ptr<BingoSettingsXML>& settings,
              const std::shared_ptr<core::AssetsClassPool>& classPool);
    // The tab picture has arrived (null: it failed, the tab keeps its background).
    void pictureArrived(const platform::Value& asset);

    bool available() const { return _available; }
    const std::string& type() const { return _type; }
    const std::string& id() const { return _id; }
    const platform::Value& record() const { return _record; }
    const std::shared_ptr<core::FlashSprite>& pictureHolder() const { return _holder; }

private:
    platform::Value _record;
    std::string _id, _type;
    bool _available;
    std::shared_ptr<core::FlashSprite> _holder;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace bingo

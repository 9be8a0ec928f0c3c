#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bingo/core/view/BingoView.h"
#include "bingo/view/popups/gifts/friendsselector/FriendDisplaySlot.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "platform/display/Point.h"

namespace bingo {

class BingoPlayer;
class BingoScrollbar;
class FacebookService;

// The friends grid of the selector: up to 60 ready-made cells of the art in 15 rows of 4, all
// ticked at first, with a select-all box, a scroll bar and the send button, which asks the
// ticked friends through the network's game-request dialog. Its texts come from the locale;
// the friends the dialog's answer names are left out the next time.
class FriendsSelectorBase : public BingoView {
public:
    static constexpr int ROW_COUNT = 15;
    static constexpr int COL_COUNT = 4;
    static constexpr int CELL_COUNT = ROW_COUNT * COL_COUNT;
    // The scroll bar shows from this many friends on (more than three rows).
    static constexpr std::size_t SCROLL_FROM = 13;
    // Locale ids of the description, and of the request's title and message.
    static constexpr const char* TEXT_DESCRIPTION = "4070";
    static constexpr const char* TEXT_TITLE = "4071";
    static constexpr const char* TEXT_MESSAGE = "4072";

    FriendsSelectorBase(std::shared_ptr<platform::display::DisplayObjectContainer> art,
                        std::shared_ptr<BingoPlayer> player, const platform::Value& data,
                        std::function<void()> callback, std::shared_ptr<FacebookService> network = nullptr,
                        std::shared_ptr<core::LocaleXML> locale = nullptr);
    ~FriendsSelectorBase() override;

    void addSlots(unsigned count);
    void show() {}
    void hide();
    void cleanUp() override;

    const std::vector<std::shared_ptr<FriendDisplaySlot>>& cells() const { return _cells; }
    const std::vector<platform::Value>& friends() const { return _friends; }
    const std::shared_ptr<BingoScrollbar>& scrollbar() const { return _scrollbar; }
    // The recipients text of the ticked cells, in grid order.
    std::string tickedIds() const;
    void sendClick();

private:
    void fillGrid();
    void toggle(int frame);
    void selectAllClick();
    void setSendEnabled(bool enabled);

    std::shared_ptr<platform::display::DisplayObjectContainer> _art;
    std::shared_ptr<platform::display::DisplayObjectContainer> _pool;
    platform::display::Point _poolPos;
    double _scale = 1;
    // The cell pitch at the selector's scale.
    platform::display::Point _slotsPos;
    std::vector<std::shared_ptr<FriendDisplaySlot>> _cells;
    std::shared_ptr<BingoScrollbar> _scrollbar;
    std::vector<platform::Value> _friends;
    std::shared_ptr<BingoPlayer> _player;
    std::function<void()> _callback;
    std::shared_ptr<FacebookService> _network;
    std::shared_ptr<core::LocaleXML> _locale;
    std::shared_ptr<platform::display::MovieClip> _selectAll;
    std::shared_ptr<platform::display::DisplayObject> _sendBtn;
    platform::events::ListenerId _selectAllListener = 0, _sendListener = 0;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace bingo

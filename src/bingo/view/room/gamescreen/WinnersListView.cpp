/*
 * Shows winners as a column of rows behind a fixed window. init() builds the list and its mask,
 * and push() appends a row, drops the oldest beyond the limit and calls layoutRows(), which moves
 * the whole list up so that the newest rows stay in the window.
 */
#include "bingo/view/room/gamescreen/WinnersListView.h"

#include "bingo/core/assets/AssetsKeys.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "platform/display/Shape.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::WinnersListView, "com.torvik.bingo.view.room.gamescreen::WinnersListView")

namespace bingo {

void WinnersListView::init(const std::shared_ptr<core::AssetsClassPool>& pool) {
    _listY = UILayout::valueAt(UILayoutKeys::GAME_CHAT_WINNERS, 3, 42);
    _rowHeight = UILayout::valueAt(UILayoutKeys::GAME_CHAT_WINNERS, 4, 61);
    _pictureSize = UILayout::valueAt(UILayoutKeys::GAME_CHAT_WINNERS, 30, 50);
    _list = std::make_shared<core::FlashSprite>();
    _list->setX(UILayout::valueAt(UILayoutKeys::GAME_CHAT_WINNERS, 2, 3));
    _list->setY(_listY);
    _list->setEnabled(false);
    addChild(_list);
    auto window = std::make_shared<platform::display::Shape>();
    window->graphics().beginFill(0);
    window->graphics().drawRect(_list->x(), _listY, UILayout::valueAt(UILayoutKeys::GAME_CHAT_WINNERS, 5, 160),
                                UILayout::valueAt(UILayoutKeys::GAME_CHAT_WINNERS, 6, 366));
    window->graphics().endFill();
    // The window is added beside the list, not inside it, so it stays still while the list moves.
    addChild(window);
    _list->setMask(window);
    _rowClass = pool ? pool->getAsset(AssetsKeys::GAME_WINNERS_SLOT) : nullptr;
}

void WinnersListView::push(int rank, const std::string& name, const std::string& picture) {
    if (!_list) return;
    auto row = std::make_shared<WinnerListItem>(_rowClass, rank, name, picture, _pictureSize);
    row->setEnabled(false);
    _list->addChild(row);
    _rows.push_back(row);
    // With 60 rows kept, the 61st push cleans up and drops the oldest.
    while (_rows.size() > MAX_ROWS) {
        _rows.front()->cleanUp();
        _rows.erase(_rows.begin());
    }
    layoutRows();
}

void WinnersListView::layoutRows() {
    for (std::size_t i = 0; i < _rows.size(); ++i)
        _rows[i]->setY(static_cast<double>(i) * _rowHeight);
    // Eight rows hide 8 - 6 = 2, so with a list top of 42 and a row height of 61 the list moves to
    // 42 - 122 = -80 and the third row lands at 42. The comparison keeps the unsigned subtraction
    // from wrapping when there are fewer than six rows.
    const std::size_t hidden = _rows.size() > VISIBLE_ROWS ? _rows.size() - VISIBLE_ROWS : 0;
    _list->setY(_listY - static_cast<double>(hidden) * _rowHeight);
}

void WinnersListView::cleanUp() {
    for (auto& row : _rows)
        row->cleanUp();
    _rows.clear();
    ChatWinnersTogglableView::cleanUp();
}

}  // namespace bingo

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/view/room/gamescreen/ChatWinnersTogglableView.h"
#include "bingo/view/room/gamescreen/WinnerListItem.h"
#include "core/view/FlashSprite.h"

namespace bingo {

// Every bingo of the round in arrival order, keeping its newest six rows in view; only the
// newest MAX_ROWS are kept.
class WinnersListView : public ChatWinnersTogglableView {
public:
    static constexpr std::size_t VISIBLE_ROWS = 6;
    static constexpr std::size_t MAX_ROWS = 60;

    void init(const std::shared_ptr<core::AssetsClassPool>& pool) override;
    // picture: an address already vetted, or empty for none.
    void push(int rank, const std::string& name, const std::string& picture);
    const std::vector<std::shared_ptr<WinnerListItem>>& rows() const { return _rows; }
    const std::shared_ptr<core::FlashSprite>& list() const { return _list; }
    void cleanUp() override;

protected:
    void layoutRows();

    std::shared_ptr<core::FlashSprite> _list;
    std::vector<std::shared_ptr<WinnerListItem>> _rows;
    platform::art::ArtClassPtr _rowClass;
    double _listY = 42;
    double _rowHeight = 61;
    double _pictureSize = 50;
};

}  // namespace bingo

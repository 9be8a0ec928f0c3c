/*
 * Shows the player's invitable friends as a grid of check boxes and sends an invite to those
 * ticked. The constructor adopts the art, filters the friends and calls fillGrid, which wraps the
 * pool's cells and leaves addSlots to put back those in use. Ticks live in the cells alone: toggle
 * and selectAllClick keep the select-all box and send button in step with them, and tickedIds
 * reads them when sending. Entries of _cells can be null after addSlots, so loops over it must
 * check.
 */
#include "bingo/view/popups/gifts/friendsselector/FriendsSelectorBase.h"

#include <algorithm>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/device/services/ane/FacebookService.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/view/BingoScrollbar.h"
#include "core/utils/Log.h"
#include "core/utils/UIUtils.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/value/Json.h"

namespace bingo {

using platform::Value;
using platform::display::DisplayObjectContainer;
using platform::display::MouseEvent;
using DialogResult = platform::device::SocialNetworkExtension::DialogResult;

namespace {

std::string text(const Value& v) {
    return v.isNullish() ? std::string() : v.toString();
}

// Gives null when the container is null, has no child of that name, or the child is of another
// type.
template <typename T>
std::shared_ptr<T> part(const std::shared_ptr<DisplayObjectContainer>& in, const std::string& name) {
    return in ? std::dynamic_pointer_cast<T>(in->getChildByName(name)) : nullptr;
}

}  // namespace

FriendsSelectorBase::FriendsSelectorBase(std::shared_ptr<DisplayObjectContainer> art,
                                         std::shared_ptr<BingoPlayer> player, const Value&,
                                         std::function<void()> callback, std::shared_ptr<FacebookService> network,
                                         std::shared_ptr<core::LocaleXML> locale)
    : _art(std::move(art)),
      _player(std::move(player)),
      _callback(std::move(callback)),
      _network(std::move(network)),
      _locale(std::move(locale)) {
    _scale = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
    // A missing or negative scale would collapse or mirror the grid, as the cell spacing below is
    // multiplied by it.
    if (_scale <= 0) _scale = 1;
    _slotsPos = platform::display::Point{185 * _scale, 84 * _scale};
    if (!_art) return;
    // The art's position moves to this view and the art goes to 0,0, so it appears in the same
    // place but now moves with the view.
    setX(_art->x());
    setY(_art->y());
    _art->setX(0);
    _art->setY(0);
    addChild(_art);
    if (auto desc = part<platform::display::TextField>(_art, "desc_txt"))
        desc->setText(_locale ? _locale->msg(TEXT_DESCRIPTION) : std::string());
    _selectAll = part<platform::display::MovieClip>(_art, "selectAllCheckBox");
    _sendBtn = _art->getChildByName("sendBtn");
    if (_selectAll) {
        // Starts on the ticked frame because the friends' cells start ticked too.
        _selectAll->gotoAndStop(2);
        _selectAllListener =
            _selectAll->addEventListener(MouseEvent::CLICK, [this](platform::events::Event&) { selectAllClick(); });
    }
    if (_sendBtn)
        _sendListener =
            _sendBtn->addEventListener(MouseEvent::CLICK, [this](platform::events::Event&) { sendClick(); });
    if (_player) {
        // Friends already asked are left out by id; an empty exclude list lets all of them
        // through.
        const auto& excluded = _player->excludeIds();
        for (const auto& record : _player->invitableFriendsLib) {
            if (excluded.empty() ||
                std::find(excluded.begin(), excluded.end(), text(record.get("id"))) == excluded.end())
                _friends.push_back(record);
        }
    }
    // This needs _friends complete, since the number of friends decides which cells get a record.
    fillGrid();
}

FriendsSelectorBase::~FriendsSelectorBase() = default;

void FriendsSelectorBase::fillGrid() {
    _pool = part<DisplayObjectContainer>(_art, "slotsPool");
    if (!_pool) return;
    // The pool's resting place is noted before any scrolling; the scrollbar takes its y as the
    // base.
    _poolPos = {_pool->x(), _pool->y()};
    if (auto mask = _art->getChildByName("slotsMask")) {
        mask->setAlpha(0.1);
        _pool->setMask(mask);
    }
    for (int row = 0; row < ROW_COUNT; ++row) {
        for (int col = 0; col < COL_COUNT; ++col) {
            // Cells are numbered row by row: with four columns, row 1, column 2 would be 1 * 4 + 2
            // = 6, the seventh friend.
            const auto k = static_cast<std::size_t>(row * COL_COUNT + col);
            // The art may hold fewer cells than the grid. This leaves the inner loop only, but
            // later rows find the pool empty and stop at once.
            if (_pool->numChildren() == 0) break;
            // The front child is taken out each time, so index 0 is the next unused cell. The pool
            // ends up without the cells taken, and addSlots returns the ones in use.
            auto cellArt = std::dynamic_pointer_cast<DisplayObjectContainer>(_pool->getChildAt(0));
            _pool->removeChildAt(0);
            // Past the last friend the record stays unset, which makes an empty cell that takes no
            // clicks.
            std::optional<FriendDisplaySlot::Record> record;
            if (k < _friends.size()) {
                const Value& f = _friends[k];
                record = FriendDisplaySlot::Record{text(f.get("name")), text(f.get("id")), text(f.get("url")),
                                                   [this](int frame) { toggle(frame); }};
            }
            auto cell = std::make_shared<FriendDisplaySlot>(cellArt, record, _network);
            if (cellArt) {
                cellArt->setX(col * _slotsPos.x);
                cellArt->setY(row * _slotsPos.y);
            }
            _cells.push_back(cell);
        }
    }
    if (auto barArt = part<DisplayObjectContainer>(_art, "scrollbar")) {
        const double height = barArt->height();
        _scrollbar = std::make_shared<BingoScrollbar>(barArt, _art, height, height);
        _scrollbar->setX(barArt->x());
        _scrollbar->setY(barArt->y());
        _art->addChild(_scrollbar);
        _scrollbar->setAutoUpdateForSprite(_pool, _poolPos.y);
        // The bar is hidden, not dropped, so addSlots can still set its range.
        if (_friends.size() < SCROLL_FROM) _scrollbar->setVisible(false);
    }
    // Called with zero friends as well, since that is where the controls are switched off.
    addSlots(static_cast<unsigned>(_friends.size()));
}

void FriendsSelectorBase::addSlots(unsigned count) {
    // Friends beyond the grid's capacity get no cell, so they cannot be ticked or invited.
    count = std::min<unsigned>(count, CELL_COUNT);
    for (std::size_t k = 0; k < _cells.size(); ++k) {
        if (!_cells[k]) continue;
        if (k < count) {
            if (_cells[k]->art()) _pool->addChild(_cells[k]->art());
        } else {
            // The art may already be off the pool, as it is after fillGrid, so the parent is
            // checked first.
            if (auto cellArt = _cells[k]->art(); cellArt && cellArt->parent())
                cellArt->parent()->removeChild(cellArt.get());
            _cells[k]->cleanUp();
            // The entry is emptied rather than erased, so the remaining cells keep their
            // positions.
            _cells[k] = nullptr;
        }
    }
    if (_scrollbar) {
        // The pool's height depends on the cells it holds, so the range is set after they are
        // added, with a scaled margin of 20 at the end.
        _scrollbar->setUpperValue(_pool->height() + 20 * _scale);
        _scrollbar->setValueRatio(0);
    }
    // With nobody to invite, the select-all box is unticked and disabled, and sending is blocked.
    if (count == 0) {
        if (_selectAll) {
            _selectAll->gotoAndStop(1);
            core::UIUtils::enableDisplay(_selectAll, false);
        }
        setSendEnabled(false);
    }
}

void FriendsSelectorBase::setSendEnabled(bool enabled) {
    core::UIUtils::enableDisplay(_sendBtn, enabled);
}

// Runs after a cell has flipped, with that cell's new frame. If one of three cells is still
// unticked when another is ticked, frame 2 becomes 1 and the select-all box stays clear; once the
// last is ticked, it shows 2.
void FriendsSelectorBase::toggle(int frame) {
    bool anyTicked = false, anyUnticked = false;
    for (const auto& cell : _cells) {
        if (!cell || cell->empty()) continue;
        (cell->isSelected() ? anyTicked : anyUnticked) = true;
    }
    if (frame == 2 && anyUnticked) frame = 1;
    // One ticked friend is enough to send.
    setSendEnabled(anyTicked);
    if (_selectAll) _selectAll->gotoAndStop(frame);
}

void FriendsSelectorBase::selectAllClick() {
    if (!_selectAll) return;
    const int frame = _selectAll->currentFrame() == 1 ? 2 : 1;
    _selectAll->gotoAndStop(frame);
    // select does not call the cell's toggle, so the send button has to be set below.
    for (const auto& cell : _cells)
        if (cell && !cell->empty()) cell->select(frame);
    setSendEnabled(frame == 2);
}

// Joins the ids in grid order with commas: cells 12 and 15 ticked give "12,15", and none gives an
// empty string.
std::string FriendsSelectorBase::tickedIds() const {
    std::string out;
    for (const auto& cell : _cells) {
        if (!cell || cell->empty() || !cell->isSelected()) continue;
        if (!out.empty()) out += ",";
        out += cell->id();
    }
    return out;
}

void FriendsSelectorBase::sendClick() {
    const std::string recipients = tickedIds();
    const std::string title = _locale ? _locale->msg(TEXT_TITLE) : std::string();
    const std::string message = _locale ? _locale->msg(TEXT_MESSAGE) : std::string();
    Value request = Value::object();
    request.set("title", title);
    request.set("message", message);
    request.set("to", recipients);
    log("Sending Invites :" + platform::Json::stringify(request));
    // The answer may come after the popup closed: it still updates the exclude list.
    std::weak_ptr<int> alive = _alive;
    // The answer works on its own copies of the player and callback and does not capture this, as
    // the view may be gone by then.
    auto player = _player;
    auto callback = _callback;
    auto answer = [alive, player, callback](const DialogResult& result) {
        switch (result.outcome) {
            case DialogResult::Outcome::Cancelled:
                // Cancelling and failing leave the exclude list as it was, so the same friends are
                // offered again.
                core::Log::log("[FriendsSelectorBase] - The Request Dialog was canceled.");
                break;
            case DialogResult::Outcome::Failed:
                core::Log::log("[FriendsSelectorBase] - The Request Dialog has failed:" + result.error);
                break;
            case DialogResult::Outcome::Finished: {
                core::Log::log("[FriendsSelectorBase] - Successfully requested friends dialog:" + result.json);
                // Only the friends the network says it asked are left out next time.
                if (!result.to.empty() && player) player->setExcludeIds(result.to);
                if (!result.to.empty()) {
                    std::string to;
                    for (const auto& id : result.to)
                        to += (to.empty() ? "" : ",") + id;
                    core::Log::log("[FriendsSelectorBase] - Requested these people :" + to);
                }
                break;
            }
        }
        // The callback follows each of the three outcomes, but only while the view is alive and
        // not cleaned up.
        if (alive.lock() && callback) callback();
    };
    if (_network) {
        _network->inviteDialog(title, message, recipients, answer);
    } else {
        // Without a network the same handler gets a made-up failure, so the callback still runs,
        // here before sendClick returns.
        DialogResult failed;
        failed.outcome = DialogResult::Outcome::Failed;
        failed.error = "the social network is not available";
        answer(failed);
    }
}

void FriendsSelectorBase::hide() {
    // Takes the view off the screen but keeps its cells and listeners; releasing those is left to
    // cleanUp.
    if (parent()) parent()->removeChild(this);
}

void FriendsSelectorBase::cleanUp() {
    if (_selectAll && _selectAllListener) _selectAll->removeEventListener(_selectAllListener);
    if (_sendBtn && _sendListener) _sendBtn->removeEventListener(_sendListener);
    _selectAllListener = _sendListener = 0;
    // Cleaning the cells removes their click listeners, which would otherwise call toggle on this
    // view.
    for (auto& cell : _cells)
        if (cell) cell->cleanUp();
    _cells.clear();
    _friends.clear();
    if (_scrollbar) _scrollbar->cleanUp();
    _scrollbar = nullptr;
    // From here on a pending answer skips the callback, though it can still update the player's
    // exclude list.
    _alive.reset();
    BingoView::cleanUp();
}

}  // namespace bingo

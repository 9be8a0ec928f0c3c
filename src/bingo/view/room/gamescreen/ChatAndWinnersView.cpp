/*
 * Builds the panel that shows either the room chat or the winners list. init() takes the two list
 * clips out of the panel art, gives them to their own views behind masks, and lays the frame and
 * the toggle button over them. setMode() is the one place that switches between them: the button's
 * click, the first display and outside callers all go through it. The art may lack parts, so the
 * button and the lists are checked before use.
 */
#include "bingo/view/room/gamescreen/ChatAndWinnersView.h"

#include "bingo/core/assets/AssetsKeys.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::ChatAndWinnersView, "com.torvik.bingo.view.room.gamescreen::ChatAndWinnersView")

namespace bingo {

using namespace platform::display;

namespace {

// The named list clip inside its container of the panel art.
DisplayObjectPtr listClip(const std::shared_ptr<DisplayObjectContainer>& art, const char* container, const char* clip) {
    // A missing panel, container or clip gives null.
    auto holder = art ? std::dynamic_pointer_cast<DisplayObjectContainer>(art->getChildByName(container)) : nullptr;
    return holder ? holder->getChildByName(clip) : nullptr;
}

}  // namespace

void ChatAndWinnersView::init(core::nsViewSetter key, const std::shared_ptr<core::AssetsClassPool>& pool,
                              const InitData& extra) {
    GameScreenComponent::init(key, pool, extra);
    _display = createArt(pool, AssetsKeys::GAME_CHAT_AND_WINNERS);
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(_display);
    // Without the art there is no button and neither list is made; setMode() and cleanUp() allow
    // for that.
    if (!art) return;
    const double x0 = UILayout::valueAt(UILayoutKeys::GAME_CHAT_WINNERS, 0, 7.5),
                 y0 = UILayout::valueAt(UILayoutKeys::GAME_CHAT_WINNERS, 1, 13);
    art->setX(x0);
    art->setY(y0);
    addChild(art);
    if ((_button = art->getChildByName("btn"))) {
        // Clicks then land on the button as a whole, not on the pieces inside it.
        if (auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(_button))
            container->setMouseChildren(false);
        if (auto sprite = std::dynamic_pointer_cast<Sprite>(_button)) sprite->setButtonMode(true);
        // With modes 0 and 1, 1 - _mode gives the other one.
        _toggleListener =
            _button->addEventListener(MouseEvent::CLICK, [this](platform::events::Event&) { setMode(1 - _mode); });
    }

    auto clip = [&](std::shared_ptr<ChatWinnersTogglableView> view, DisplayObjectPtr list, double dx, double dy,
                    double w, double h, double openY, double hiddenY) {
        // The list leaves the panel art for its own view, which also gets the two heights it moves
        // between.
        view->takeClip(nsViewSetterKey(), std::move(list), openY, hiddenY);
        view->setX(x0 + dx);
        view->setY(y0 + dy);
        addChild(view);
        // The window is a sibling of the view, not its child, so it stays put when the view's
        // content slides. It has the view's own origin: by the figures given here the chat's is at
        // 7.5, 77 and measures 180 by 401. Only its shape counts; as a mask its fill isn't seen.
        auto window = std::make_shared<Shape>();
        window->graphics().beginFill(0);
        window->graphics().drawRect(x0 + dx, y0 + dy, w, h);
        window->graphics().endFill();
        addChild(window);
        view->setMask(window);
    };
    _winners = std::make_shared<WinnersListView>();
    // The winners' heights are 15 and -380 and the chat's 77 and 440, so the winners leave upwards
    // and the chat downwards.
    clip(_winners, listClip(art, "winnersListContainer", "winnersMc"),
         UILayout::valueAt(UILayoutKeys::GAME_CHAT_WINNERS, 18, 0),
         UILayout::valueAt(UILayoutKeys::GAME_CHAT_WINNERS, 19, 0),
         UILayout::valueAt(UILayoutKeys::GAME_CHAT_WINNERS, 20, 181),
         UILayout::valueAt(UILayoutKeys::GAME_CHAT_WINNERS, 21, 418),
         UILayout::valueAt(UILayoutKeys::GAME_CHAT_WINNERS, 26, 15),
         UILayout::valueAt(UILayoutKeys::GAME_CHAT_WINNERS, 27, -380));
    _chat = std::make_shared<ChatView>();
    clip(_chat, listClip(art, "chatContainer", "chatMc"), UILayout::valueAt(UILayoutKeys::GAME_CHAT_WINNERS, 22, 0),
         UILayout::valueAt(UILayoutKeys::GAME_CHAT_WINNERS, 23, 64),
         UILayout::valueAt(UILayoutKeys::GAME_CHAT_WINNERS, 24, 180),
         UILayout::valueAt(UILayoutKeys::GAME_CHAT_WINNERS, 25, 401),
         UILayout::valueAt(UILayoutKeys::GAME_CHAT_WINNERS, 28, 77),
         UILayout::valueAt(UILayoutKeys::GAME_CHAT_WINNERS, 29, 440));

    // Both lists must exist by now, or setMode() would return before showing one and hiding the
    // other.
    setMode(MODE_CHAT);
    // The lists and their windows were added after the art, so it has to be raised above them
    // again.
    setChildIndex(art, numChildren() - 1);
    // The frame lies over the lists but would take every press there, its outline's box included:
    // it gets a hit area that nothing hits, and its toggle moves out over it, where it still
    // takes clicks. Presses on the chat line and SEND reach them.
    if (auto frame = std::dynamic_pointer_cast<Sprite>(art)) frame->setHitArea(std::make_shared<Sprite>());
    if (_button) {
        // The button's place was relative to the art. Adding the art's offset keeps it where it
        // was under its new parent: 10, 20 inside art at 7.5, 13 becomes 17.5, 33.
        _button->setX(_button->x() + art->x());
        _button->setY(_button->y() + art->y());
        addChild(_button);
    }
}

void ChatAndWinnersView::setMode(unsigned mode) {
    // Any value but the two modes is ignored, and the current one stays.
    if (mode > 1) return;
    _mode = mode;
    // Frames count from 1, so mode 0 shows frame 1 and mode 1 frame 2.
    if (auto clip = std::dynamic_pointer_cast<MovieClip>(_button)) clip->gotoAndStop(static_cast<int>(mode) + 1);
    if (!_chat || !_winners) return;
    if (mode == MODE_CHAT) {
        _chat->show();
        _winners->hide();
    } else {
        _winners->show();
        _chat->hide();
    }
}

void ChatAndWinnersView::cleanUp() {
    if (_button && _toggleListener) _button->removeEventListener(_toggleListener);
    // Zeroing the id keeps a second cleanUp() from removing the listener again.
    _toggleListener = 0;
    if (_chat) _chat->cleanUp();
    if (_winners) _winners->cleanUp();
    GameScreenComponent::cleanUp();
}

}  // namespace bingo

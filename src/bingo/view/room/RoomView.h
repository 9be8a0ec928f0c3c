#pragma once

#include <memory>
#include <string>

#include "bingo/core/view/BingoView.h"
#include "bingo/view/room/IGameScreen.h"
#include "core/ns/nsViewSetter.h"

namespace core {
class AssetsClassPool;
}

namespace platform::mvc {
class MediatorMap;
}

namespace bingo {

// The open room on screen: holds the buy-card screen between rounds and the game screen during a
// round. Rooms may replace it through their configuration.
class RoomView : public BingoView {
public:
    RoomView() = default;
    explicit RoomView(std::string id) : _id(std::move(id)) {}

    // The room type, set once by the room entry right after it makes the view.
    void setId(core::nsViewSetter, std::string id) { _id = std::move(id); }
    const std::string& id() const { return _id; }

    // Hooks the room entry runs after the view is on screen; empty here.
    virtual void mapViewMediators(platform::mvc::MediatorMap& mediatorMap) { (void)mediatorMap; }
    virtual void init(const std::shared_ptr<core::AssetsClassPool>& classPool) { (void)classPool; }

    // Each setter cleans the view it replaces and adds the new one, when given, as a child.
    virtual void setBuyCardView(core::nsViewSetter, const std::shared_ptr<BingoView>& view = nullptr);
    const std::shared_ptr<BingoView>& buyCardView() const { return _buyCardView; }
    virtual void setGameScreen(core::nsViewSetter, const std::shared_ptr<BingoView>& view = nullptr);
    const std::shared_ptr<BingoView>& gameScreenView() const { return _gameScreen; }
    // The game screen's round operations; null without a game screen or when its class has none.
    IGameScreen* gameScreen() const { return dynamic_cast<IGameScreen*>(_gameScreen.get()); }
    virtual void setQSBingoView(core::nsViewSetter, const std::shared_ptr<BingoView>& view = nullptr);
    const std::shared_ptr<BingoView>& qsBingoView() const { return _QSBingoView; }

private:
    void replace(std::shared_ptr<BingoView>& slot, const std::shared_ptr<BingoView>& view);

    std::string _id;
    std::shared_ptr<BingoView> _buyCardView;
    std::shared_ptr<BingoView> _gameScreen;
    std::shared_ptr<BingoView> _QSBingoView;
};

}  // namespace bingo

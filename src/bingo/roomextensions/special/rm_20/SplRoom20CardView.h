#pragma once

#include <map>
#include <memory>
#include <string>

#include "bingo/roomextensions/special/generic/SplRoomCardView.h"
#include "bingo/roomextensions/special/generic/SplRoomMarkQueue.h"
#include "platform/display/MovieClip.h"

namespace bingo {

class SplRoom20CardModel;

// A card of the photo room, 4 x 5 over 1-60. Every daub fires a shutter over the card, one at a
// time in the order of the marks. Early shots come out blurred; the daub whose place in the
// card's daub order reaches its threshold takes a sharp photo of the next picture of the player's
// order, and once that shutter has run the card claims bingo with the picture. A card that has
// won shows its photo.
class SplRoom20CardView : public SplRoomCardView {
public:
    static constexpr const char* SOUND_SHUTTER = "90";

    SplRoom20CardView();
    ~SplRoom20CardView() override;

    void init(const std::shared_ptr<RoomModel>& roomModel, const std::shared_ptr<core::AssetsClassPool>& pool,
              const std::shared_ptr<CardModel>& cardModel) override;
    void cleanUp() override;

    bool cardInitialized() const { return _cardInitialized; }
    bool photoTaken() const { return _autoBingoCallMade; }
    bool inputOn() const { return _cellsContainer && _cellsContainer->mouseChildren(); }
    bool shooting() const { return _daubFlow && _daubFlow->busy(); }
    std::size_t shotsWaiting() const { return _daubFlow ? _daubFlow->waiting() : 0; }
    // The running or last shot: 1 a photo, 0 blurred.
    int value() const { return _value; }
    const std::shared_ptr<platform::display::MovieClip>& shutter() const { return _shutter; }
    int shotsFired() const { return _shots; }

protected:
    void performAfterCellMark(int cellId) override;

private:
    void pushDaubFlow(int cellId, const SplRoomMarkQueue::Done& done);
    void checkForBingo();
    void showStoredPhoto();
    // The sharp photo on the shutter: the next picture of the player's order.
    void takePhoto(const std::shared_ptr<platform::display::MovieClip>& shutter);
    std::shared_ptr<platform::display::MovieClip> newShutter();
    int pictureAt(int index) const;
    bool stopped() const;
    bool inActiveGame() const;
    void setInput(bool on);

    std::map<std::string, platform::Value> _loadedClasses;
    std::weak_ptr<RoomModel> _room;
    std::weak_ptr<SplRoom20CardModel> _cardModel;
    double _scale = 1;
    bool _cardInitialized = false;
    int _value = 0;
    int _shots = 0;
    std::unique_ptr<SplRoomMarkQueue> _daubFlow;
    std::shared_ptr<platform::display::MovieClip> _shutter;
    std::shared_ptr<bool> _viewAlive = std::make_shared<bool>(true);
};

}  // namespace bingo

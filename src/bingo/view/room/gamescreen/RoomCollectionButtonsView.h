/*
 * Declares the view for the round's buttons, which are found by name inside one shared piece of
 * art rather than held as members.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/view/room/gamescreen/GameScreenComponent.h"

namespace bingo {

class PatternAnimation;

class RoomModel;

// The in-round pattern, collection and how-to-play buttons.
class RoomCollectionButtonsView : public GameScreenComponent {
public:
    void init(core::nsViewSetter, const std::shared_ptr<core::AssetsClassPool>& pool, const InitData& extra) override;
    void createPatterns(const std::vector<std::vector<int>>& cellsLists, const std::shared_ptr<RoomModel>& roomModel);
    platform::display::DisplayObjectPtr collectionBtn() const;
    platform::display::DisplayObjectPtr howToPlayBtn() const;
    platform::display::DisplayObjectPtr patternBtn() const;
    void cleanUp() override;

protected:
    // Null until init() has created the art.
    platform::display::DisplayObjectPtr _display;
    std::shared_ptr<PatternAnimation> _patterns;
    // Empty until createPatterns() copies it from the room model.
    std::string _roomId;

private:
    void btnsClickListener(const platform::display::DisplayObject* target);

    // Holds each button with its listener id, so cleanUp() can remove the listener from the same
    // object it was added to.
    std::vector<std::pair<platform::display::DisplayObjectPtr, platform::events::ListenerId>> _clicks;
};

}  // namespace bingo

#pragma once

#include <memory>

#include "bingo/core/view/BingoView.h"
#include "bingo/vo/popups/PopupVOProfileCollectionItem.h"
#include "platform/display/MovieClip.h"

namespace bingo {

// One item cell of the collection popup: its state frame, its count and the pattern that wins it.
// The cell art is handed in by the mediator once the cell is on the stage.
class ProfileCollectionItem : public BingoView {
public:
    // The pattern drawing's colour.
    static constexpr std::uint32_t PATTERN_COLOUR = 0x720094;

    explicit ProfileCollectionItem(std::shared_ptr<PopupVOProfileCollectionItem> item = nullptr)
        : _item(std::move(item)) {}

    void init(const std::shared_ptr<platform::display::MovieClip>& slot);
    const std::shared_ptr<platform::display::MovieClip>& display() const { return _slot; }
    const std::shared_ptr<PopupVOProfileCollectionItem>& item() const { return _item; }
    // Runs once the art is in place (at once when it already is).
    void whenReady(std::function<void()> ready);

private:
    std::shared_ptr<PopupVOProfileCollectionItem> _item;
    std::shared_ptr<platform::display::MovieClip> _slot;
    std::function<void()> _ready;
};

}  // namespace bingo

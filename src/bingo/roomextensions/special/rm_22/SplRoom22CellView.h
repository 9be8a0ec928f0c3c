#pragma once

#include <memory>
#include <string>

#include "bingo/view/room/card/CellView.h"
#include "core/view/FlashSprite.h"

namespace bingo {

// A cell of the lights room: under everything its colour's underlay (the loaded "colorCell" at
// the frame of the colour), gone once the cell is daubed; the centre cell holds a gift above the
// dauber. Its top layer takes taps but shows nothing, so boosters land on it unseen.
class SplRoom22CellView : public CellView {
public:
    SplRoom22CellView();

    void init(const LoadedClasses& loadedClasses, const std::shared_ptr<core::AssetsClassPool>& classPool,
              const std::shared_ptr<CellModel>& cellModel) override;
    // Shows the cell as daubed whatever marked it (a daub, a free cell, a wild): the dauber on,
    // the underlay gone.
    void showMarked();
    void addGift(const platform::display::DisplayObjectPtr& art);
    void cleanGift();

    const std::string& color() const { return _color; }
    int lightColorValue() const { return _lightColor; }
    bool underlayShown() const { return static_cast<bool>(_underlay); }
    bool giftShown() const { return static_cast<bool>(_gift); }

protected:
    void setTextState() override;

private:
    void removeUnderlay();

    std::shared_ptr<core::FlashSprite> _colorLayer = std::make_shared<core::FlashSprite>();
    platform::display::DisplayObjectPtr _underlay;
    platform::display::DisplayObjectPtr _gift;
    bool _giftCleaned = false;
    int _lightColor = 5;
    std::string _color = "noColor";
};

}  // namespace bingo

#pragma once

#include <memory>
#include <string>

#include "bingo/core/view/BingoView.h"
#include "platform/art/ArtClass.h"

namespace bingo {

// One row of the winners list: the rank badge, the name and the picture.
class WinnerListItem : public BingoView {
public:
    // picture: an address already vetted, or empty for none.
    WinnerListItem(const platform::art::ArtClassPtr& rowClass, int rank, const std::string& name,
                   const std::string& picture, double pictureSize);

    const platform::display::DisplayObjectPtr& display() const { return _display; }
    const platform::display::DisplayObjectPtr& picture() const { return _picture; }

private:
    platform::display::DisplayObjectPtr _display;
    platform::display::DisplayObjectPtr _picture;
};

}  // namespace bingo

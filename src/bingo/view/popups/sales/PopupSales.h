#pragma once

#include <string>
#include <utility>
#include <vector>

#include "bingo/view/popups/BingoPopup.h"
#include "bingo/vo/purcahse/PopupVOSales.h"

namespace bingo {

// A sale offer: art of its own, loaded by address, with the record's texts in it.
class PopupSales : public BingoPopup {
public:
    using core::Popup::setDisplay;
    // The art arrived: shows it, fills the texts and lets its close button close the offer.
    virtual void setDisplay(const platform::display::DisplayObjectPtr& display);

protected:
    std::shared_ptr<PopupVOSales> sale() const { return std::dynamic_pointer_cast<PopupVOSales>(_vo); }
    // Art field name and text, in order. A record key the record lacks gives an empty text.
    virtual std::vector<std::pair<std::string, std::string>> saleTexts() const;
    void setSaleTexts();
    bool isButton(const platform::events::Event& click, const std::string& name) const;
};

}  // namespace bingo

/*
 * Gives the carnival components their shared steps: fetch the art from the room model, place it by
 * the overall scale and write localized texts into its named children. addArt comes first, since
 * the other helpers look inside the art it stores and find nothing without it.
 */
#include "bingo/roomextensions/carnival/generic/CompView.h"

#include <exception>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/models/room/RoomModel.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/utils/Guard.h"
#include "core/utils/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"

namespace bingo {

using namespace platform::display;

CompView::CompView() : _scale(UILayout::getNum(UILayoutKeys::OVERALL_SCALE)) {
    // Written as a negation so that NaN, like zero or less, also falls back to 1.
    if (!(_scale > 0)) _scale = 1;
}

bool CompView::addArt(const RoomModel& roomModel, const std::string& key, double x, double y) {
    _art = roomModel.getLoadedAsset(key);
    if (!_art) {
        log("no art for", key);
        return false;
    }
    _art->setX(x * _scale);
    _art->setY(y * _scale);
    addChild(_art);
    return true;
}

DisplayObjectPtr CompView::artChild(const std::string& name) const {
    auto holder = std::dynamic_pointer_cast<DisplayObjectContainer>(_art);
    return holder ? holder->getChildByName(name) : nullptr;
}

// Takes either a text field or a container with one named "txt"; anything else, null included, is
// passed over.
void CompView::writeText(const DisplayObjectPtr& holder, const std::string& text) {
    if (auto field = std::dynamic_pointer_cast<TextField>(holder)) {
        field->setText(text);
        return;
    }
    auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(holder);
    if (auto field = container ? std::dynamic_pointer_cast<TextField>(container->getChildByName("txt")) : nullptr)
        field->setText(text);
}

void CompView::setUpTextFields(const std::vector<std::string>& fields, const std::vector<std::string>& localeIds) {
    core::Guard::reported([&] {
        // With no fields named, each text goes to the art itself, so the last id wins. Otherwise
        // ids beyond the last field are dropped.
        for (std::size_t i = 0; i < localeIds.size(); ++i) {
            const std::string text = _locale ? _locale->msg(localeIds[i]) : localeIds[i];
            if (fields.empty())
                writeText(_art, text);
            else if (i < fields.size())
                writeText(artChild(fields[i]), text);
        }
    });
}

}  // namespace bingo

/*
 * Writes the daub count into the component's art as text such as "3/10". Without the art an update
 * has no field to go to and is not kept, and text() reads empty.
 */
#include "bingo/roomextensions/carnival/generic/CompDaubsCounter.h"

#include "bingo/models/room/RoomModel.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::CompDaubsCounter, "com.torvik.bingo.roomextensions.carnival.generic::CompDaubsCounter")

namespace bingo {

void CompDaubsCounter::initCarnivalComponents(const std::shared_ptr<RoomModel>& roomModel) {
    // The position is given unscaled, as addArt applies the scale; with no art the title is not
    // set.
    if (!roomModel || !addArt(*roomModel, "compDaubsCounter", 12, 5)) return;
    setUpTextFields({"Daubs_title"}, {"287"});
}

void CompDaubsCounter::updateDaubsCounter(int daubs, int max) {
    writeText(artChild("daubed_info_txt"), std::to_string(daubs) + "/" + std::to_string(max));
}

std::string CompDaubsCounter::text() const {
    auto field = std::dynamic_pointer_cast<platform::display::TextField>(artChild("daubed_info_txt"));
    return field ? field->text() : std::string();
}

}  // namespace bingo

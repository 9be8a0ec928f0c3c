/*
 * Pads the popup's item list with copies of its first item, then hands over to the shared
 * collection code, which therefore works on the padded list.
 */
#include "bingo/roomextensions/special/rm_03/SplRoom03Collection.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom03Collection, "com.torvik.bingo.roomextensions.special.rm_03::SplRoom03Collection")

namespace bingo {

SplRoom03Collection::SplRoom03Collection() {
    _msgIdTitle = "207";
    _msgIdDesc = "208";
}

void SplRoom03Collection::assetListener(const std::vector<std::string>& names,
                                        const std::vector<platform::Value>& classes) {
    if (auto vo = data(); vo && !vo->items().empty()) {
        auto items = vo->items();
        // Refers to the item itself, not to its place in the list, so it stays valid when
        // push_back moves the list's storage.
        const auto& first = *items.front();
        // One item plus SLOTS - 1 copies gives SLOTS items; an empty list has nothing to copy and
        // is left alone.
        for (int i = 0; i < SLOTS - 1; ++i) {
            auto copy = std::make_shared<PopupVOProfileCollectionItem>();
            copy->count = first.count;
            copy->targetCount = first.targetCount;
            copy->displayCount = first.displayCount;
            copy->state = first.state;
            items.push_back(copy);
        }
        vo->setItems(nsVOSetterKey(), items);
    }
    SplRoomCollectionType1::assetListener(names, classes);
}

}  // namespace bingo

/*
 * Picks the popup's title and description message ids before the base class initialises.
 */
#include "bingo/roomextensions/special/rm_05/SplRoom05Collection.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom05Collection, "com.torvik.bingo.roomextensions.special.rm_05::SplRoom05Collection")

namespace bingo {

SplRoom05Collection::SplRoom05Collection() {
    _msgIdTitle = "213";
    _msgIdDesc = "214";
}

void SplRoom05Collection::init(const std::shared_ptr<PopupVOCollection>& vo) {
    // Only a collection at its top level switches to "215"; a null vo keeps "214".
    if (vo && vo->level() == vo->maxLevel()) _msgIdDesc = "215";
    SplRoomCollectionType1::init(vo);
}

}  // namespace bingo

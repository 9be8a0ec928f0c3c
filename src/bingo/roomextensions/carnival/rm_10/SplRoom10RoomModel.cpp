#include "bingo/roomextensions/carnival/rm_10/SplRoom10RoomModel.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom10RoomModel, "com.torvik.bingo.roomextensions.carnival.rm_10::SplRoom10RoomModel")

namespace bingo {

SplRoom10RoomModel::SplRoom10RoomModel() {
    _textForHTPComp = {"286", "290", "291", "292"};
}

}  // namespace bingo

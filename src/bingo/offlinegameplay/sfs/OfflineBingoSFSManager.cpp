#include "bingo/offlinegameplay/sfs/OfflineBingoSFSManager.h"

#include "bingo/offlinegameplay/sfs/OfflineSFSBingoGame.h"
#include "bingo/offlinegameplay/sfs/OfflineSFSIncomingHandlerBase.h"
#include "rules/offlinegameplay/sfs/OfflineSFSHost.h"
#include "rules/offlinegameplay/sfs/OfflineSFSStore.h"

namespace bingo {

OfflineBingoSFSManager::OfflineBingoSFSManager(OfflineSFSHost& host) : _host(host) {}

OfflineBingoSFSManager::~OfflineBingoSFSManager() {
    cleanUp();
}

void OfflineBingoSFSManager::dropGame() {
    if (_game) {
        _game->cleanUp();
        _game.reset();
    }
}

void OfflineBingoSFSManager::setMarker(const char* value, bool flush) {
    _host.appStore().data().set(KEY_ACTIVE_GAME, value);
    if (flush) {
        _host.appStore().flush();
    }
}

void OfflineBingoSFSManager::initNewGame(bool allowResume) {
    dropGame();
    // The round is current before its set-up runs: a resume already plays it.
    _game = OfflineSFSBingoGame::getClass(_host.player(), _host, *this);
    _game->initService(_modes, allowResume);
    setMarker("1", true);
}

void OfflineBingoSFSManager::onSendExtMsg(const platform::Value& message) {
    auto handler = OfflineSFSIncomingHandlerBase::getHandlerType(message, _game.get(), _host, *this);
    // The round may be replaced while the handler runs; keep the one it started with alive.
    const std::shared_ptr<OfflineSFSBingoGame> keep = _game;
    handler->processClientMsg(message);
}

void OfflineBingoSFSManager::onEnterLobby() {
    dropGame();
}

void OfflineBingoSFSManager::onEndGame() {
    if (_game) {
        _game->endGame();
    }
    dropGame();
    setMarker("0", true);
}

void OfflineBingoSFSManager::onRoomEnterComplete() {
    if (!_host.offlineMode()) {
        return;
    }
    if (_host.player().isNewPlayer()) {
        setMarker("0", false);
    }
    if (_host.appStore().data().get(KEY_ACTIVE_GAME).toString() == "1") {
        initNewGame(true);
    }
}

void OfflineBingoSFSManager::onUserBackToLobby() {
    if (_game) {
        _game->endGame();
    }
}

void OfflineBingoSFSManager::onTick(double clientTime) {
    // The rewards step drops the round inside its own tick; hold it until the tick returns.
    const std::shared_ptr<OfflineSFSBingoGame> round = _game;
    if (round) {
        round->onGameTimer(clientTime);
    }
}

void OfflineBingoSFSManager::onTutorialUserAction() {
    if (_game) {
        _game->tutorialUserAction();
    }
}

void OfflineBingoSFSManager::cleanUp() {
    dropGame();
}

}  // namespace bingo

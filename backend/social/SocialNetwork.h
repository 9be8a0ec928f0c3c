#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/Database.h"
#include "platform/value/Value.h"

namespace backend {

class HttpRouter;

// The loopback back end's social network, on its own tables: accounts, the authorisation that
// gives an app its access token, profiles, friends, game requests between accounts (gifts and
// invites), feed posts, app invites and the accounts' pictures. Every account is a friend of
// every other; a friend "plays" once a game player logs in with that account. A few accounts
// that never play are made with the tables, so that invitable friends exist.
//   POST /social/oauth/start             client_id, scope -> {code, page}
//   GET  /social/oauth/page?code=        the page where the person allows the app
//   POST /social/oauth/approve           code, account (the account's name), deny=1 to refuse
//   POST /social/oauth/token             code -> {access_token, user_id} | {pending: 1}
//   GET  /social/me                      the profile of the token's account
//   GET  /social/graph/me/friends        friends who play
//   GET  /social/graph/me/invitable_friends
//   GET  /social/graph/ID/picture        the picture (PNG), or its address with redirect=false
//   POST /social/graph/me/feed           a feed post; other "me/..." paths are action posts
//   POST /social/apprequests             a game request to friends (to, filters, data)
//   POST /social/appinvite               an app invite
// Every call but the authorisation needs "access_token".
class SocialNetwork {
public:
    using Clock = std::function<std::int64_t()>;  // seconds since 1970
    using BaseUrl = std::function<std::string()>;

    // An authorisation not finished by then is dropped.
    static constexpr std::int64_t CODE_LIFETIME_S = 600;
    static constexpr std::size_t MAX_RECIPIENTS = 100;
    static constexpr std::size_t MAX_NAME = 40;
    static constexpr std::size_t MAX_TEXT = 300;

    struct Account {
        std::string id;
        std::string name;
    };

    SocialNetwork(Database& db, Clock clock, BaseUrl baseUrl)
        : db_(db),
          clock_(std::move(clock)),
          baseUrl_(std::move(baseUrl)) {}

    bool createTables();
    void routes(HttpRouter& router);

    // The account the token was given to, if any.
    std::optional<Account> accountOfToken(const std::string& token);
    std::optional<Account> account(const std::string& id);
    // The account of that name, made when there is none; nullopt for a name that is not allowed.
    std::optional<Account> accountNamed(const std::string& name);
    // The login's check: the token is live and was given to that account.
    bool tokenBelongsTo(const std::string& token, const std::string& accountId);

    // The authorisation steps, as the routes run them.
    struct Started {
        std::string code;
        std::string page;
    };
    Started startAuthorisation();
    bool approve(const std::string& code, const std::string& accountName, bool deny);
    // {access_token, user_id}, {pending: 1}, or {error}.
    platform::Value token(const std::string& code);

    std::vector<Account> friends(const std::string& accountId, bool playing);
    // The ids the request went to; gifts name their reward type in data's "rwd_id".
    std::vector<std::string> sendRequest(const Account& sender, const platform::Value& form);

    // The address of an account's picture.
    std::string pictureUrl(const std::string& accountId) const;

private:
    Database& db_;
    Clock clock_;
    BaseUrl baseUrl_;
};

}  // namespace backend

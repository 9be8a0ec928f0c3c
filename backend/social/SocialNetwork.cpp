/*
 * Serves a small social network over HTTP from its own SQL tables. routes() registers thin
 * handlers that parse the form, resolve the access token to an account and leave most of the work
 * to the public methods. A sign-in moves through startAuthorisation(), approve() and token(),
 * which share one row of social_codes and its state column. The later calls find their account
 * through the social_tokens row that token() writes. Friends are not stored: friends() derives
 * them from the accounts and the game's players table, and sendRequest() accepts as recipients
 * only what friends() returns.
 */
#include "backend/social/SocialNetwork.h"

#include "backend/HttpRouter.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "backend/SessionSigner.h"
#include "backend/social/AvatarPainter.h"
#include "platform/net/UrlForm.h"
#include "platform/value/Json.h"
#include "platform/xml/HtmlText.h"

namespace backend {

namespace {

using platform::Value;

// Friends who never play, so that a new account has someone to invite.
const char* const kDemoAccounts[] = {"Ana Ruiz",     "Ben Ortega", "Cleo Park",  "Dev Patel", "Eva Lind",
                                     "Femi Adeyemi", "Gus Moreau", "Hana Sato",  "Ivo Novak", "June Ward",
                                     "Kai Berg",     "Lena Fox",   "Milo Grant", "Nora Quinn"};

// The body's field wins over the query's, and the first of several equal names wins. A handler can
// so read a POST and a GET in the same way.
std::string field(const HttpRequest& req, const platform::net::HttpFields& form, const std::string& name) {
    for (const auto& [k, v] : form) {
        if (k == name) return v;
    }
    return req.param(name);
}

void json(HttpResponse& res, const Value& body, int status = 200) {
    res.status = status;
    res.set(platform::Json::stringify(body), "application/json");
}

// Wraps the message as {"error": {"message": ...}}. token() differs: its "error" is a plain
// string, so a client reads the two shapes apart.
void sendError(HttpResponse& res, int status, const std::string& message) {
    Value body = Value::object();
    Value inner = Value::object();
    inner.set("message", message);
    body.set("error", inner);
    json(res, body, status);
}

// Letters, digits, blanks, dots and dashes; trimmed.
std::optional<std::string> cleanName(const std::string& raw) {
    std::string name = raw;
    // For a name of blanks only, find_first_not_of gives npos and the whole string goes. The next
    // line then gets npos too, and npos + 1 wraps to 0, which is a valid start for erasing an
    // empty string.
    name.erase(0, name.find_first_not_of(' '));
    name.erase(name.find_last_not_of(' ') + 1);
    // The length is tested after trimming, in bytes: 40 letters with blanks around them pass, 41
    // letters do not.
    if (name.empty() || name.size() > SocialNetwork::MAX_NAME) return std::nullopt;
    // The byte is read as unsigned because isalnum is undefined for negative values other than
    // EOF, which a plain char above 127 can be.
    for (unsigned char c : name) {
        if (!std::isalnum(c) && c != ' ' && c != '.' && c != '-') return std::nullopt;
    }
    return name;
}

// Cuts a text to its first MAX_TEXT bytes; 301 bytes become 300, and 300 stay as they are.
std::string clipped(const std::string& text) {
    return text.size() > SocialNetwork::MAX_TEXT ? text.substr(0, SocialNetwork::MAX_TEXT) : text;
}

Value accountRecord(const SocialNetwork::Account& a) {
    Value record = Value::object();
    record.set("id", a.id);
    record.set("name", a.name);
    return record;
}

}  // namespace

// Can be run at every start: existing tables, the seeded counter and the named accounts are left
// as they are. The first table that fails stops the chain, and nothing is seeded then.
bool SocialNetwork::createTables() {
    auto guard = db_.writing();
    const bool made =
        db_.execute("CREATE TABLE IF NOT EXISTS social_accounts (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                    " name TEXT NOT NULL UNIQUE)") &&
        db_.execute("CREATE TABLE IF NOT EXISTS social_codes (code TEXT PRIMARY KEY, account INTEGER,"
                    " state TEXT NOT NULL, created INTEGER NOT NULL)") &&
        db_.execute("CREATE TABLE IF NOT EXISTS social_tokens (token TEXT PRIMARY KEY, account INTEGER NOT NULL)") &&
        db_.execute("CREATE TABLE IF NOT EXISTS social_requests (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                    " sender INTEGER NOT NULL, recipient INTEGER NOT NULL, kind TEXT NOT NULL,"
                    " reward TEXT NOT NULL, qty INTEGER NOT NULL, message TEXT NOT NULL, created INTEGER NOT NULL,"
                    " status TEXT NOT NULL, decided_day TEXT NOT NULL DEFAULT '')") &&
        db_.execute("CREATE TABLE IF NOT EXISTS social_posts (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                    " account INTEGER NOT NULL, kind TEXT NOT NULL, body TEXT NOT NULL, created INTEGER NOT NULL)");
    if (!made) return false;
    // Account ids start high, so they never look like the game's player ids.
    Database::Statement seed(db_, "INSERT OR IGNORE INTO sqlite_sequence (name, seq) SELECT 'social_accounts', 100000"
                                  " WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'social_accounts')");
    // SQLite makes sqlite_sequence with the first AUTOINCREMENT table, so this has to follow the
    // CREATE statements. It also has to precede the accounts below: with the counter at 100000 the
    // first one made gets id 100001, without it 1. The NOT EXISTS test does the guarding, since
    // sqlite_sequence has no unique key for OR IGNORE to act on.
    seed.run();
    for (const char* name : kDemoAccounts) {
        Database::Statement insert(db_, "INSERT OR IGNORE INTO social_accounts (name) VALUES (?1)");
        insert.bind(1, std::string(name)).run();
    }
    return true;
}

// Asks baseUrl_ at each call, so the address follows whatever base is current. The path has to
// match the picture route in routes().
std::string SocialNetwork::pictureUrl(const std::string& accountId) const {
    return baseUrl_() + "/social/graph/" + accountId + "/picture";
}

std::optional<SocialNetwork::Account> SocialNetwork::account(const std::string& id) {
    // At most 18 digits always fit a 64-bit integer, whose largest value has 19, so stoll below
    // can neither throw nor overflow.
    if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos || id.size() > 18) return std::nullopt;
    auto guard = db_.lock();
    Database::Statement stmt(db_, "SELECT id, name FROM social_accounts WHERE id = ?1");
    stmt.bind(1, static_cast<std::int64_t>(std::stoll(id)));
    if (!stmt.step()) return std::nullopt;
    // The id is taken from the row, not from the caller's text, so "000100001" comes back as
    // "100001".
    return Account{std::to_string(stmt.integer(0)), stmt.text(1)};
}

// Finds or makes an account in one path: the UNIQUE name turns the insert into a no-op when the
// account exists, and the select then serves both cases. The comparison is SQLite's default one,
// so "Kai Berg" and "kai berg" are two accounts.
std::optional<SocialNetwork::Account> SocialNetwork::accountNamed(const std::string& raw) {
    auto name = cleanName(raw);
    if (!name) return std::nullopt;
    auto guard = db_.writing();
    Database::Statement insert(db_, "INSERT OR IGNORE INTO social_accounts (name) VALUES (?1)");
    insert.bind(1, *name).run();
    // The row is read back by name because an ignored insert does not update the last insert id.
    Database::Statement stmt(db_, "SELECT id, name FROM social_accounts WHERE name = ?1");
    stmt.bind(1, *name);
    if (!stmt.step()) return std::nullopt;
    return Account{std::to_string(stmt.integer(0)), stmt.text(1)};
}

std::optional<SocialNetwork::Account> SocialNetwork::accountOfToken(const std::string& token) {
    if (token.empty()) return std::nullopt;
    auto guard = db_.lock();
    Database::Statement stmt(db_, "SELECT a.id, a.name FROM social_tokens t JOIN social_accounts a ON a.id = t.account"
                                  " WHERE t.token = ?1");
    stmt.bind(1, token);
    if (!stmt.step()) return std::nullopt;
    return Account{std::to_string(stmt.integer(0)), stmt.text(1)};
}

// Compares ids as text, so accountId must be in the plain decimal form that accounts carry;
// "0100001" does not match "100001".
bool SocialNetwork::tokenBelongsTo(const std::string& token, const std::string& accountId) {
    auto owner = accountOfToken(token);
    return owner && owner->id == accountId;
}

SocialNetwork::Started SocialNetwork::startAuthorisation() {
    std::string code = SessionSigner::randomSecret();
    auto guard = db_.writing();
    // Old codes are removed only when a new sign-in starts. An expired row can therefore still be
    // there, which is why approve() and token() test the age themselves.
    Database::Statement drop(db_, "DELETE FROM social_codes WHERE created < ?1");
    // The limit is inclusive: a code created at second 1000 is kept at 1600, since 1600 - 600 =
    // 1000 is not above it, and is dropped from 1601 on.
    drop.bind(1, clock_() - CODE_LIFETIME_S).run();
    Database::Statement insert(db_, "INSERT INTO social_codes (code, state, created) VALUES (?1, 'pending', ?2)");
    insert.bind(1, code).bind(2, clock_()).run();
    return {code, baseUrl_() + "/social/oauth/page?code=" + code};
}

// Settles a pending code once, as approved or denied. False means that the name was not allowed,
// that the code is unknown, expired or already settled, or that the update failed.
bool SocialNetwork::approve(const std::string& code, const std::string& accountName, bool deny) {
    std::optional<Account> who;
    // The account is resolved before this method takes its own writing guard, as accountNamed()
    // takes one itself. A name that is not allowed returns here with the code still pending, so
    // the person can try again. A refusal needs no name.
    if (!deny) {
        who = accountNamed(accountName);
        if (!who) return false;
    }
    auto guard = db_.writing();
    // The state test is part of the update, so a second answer cannot turn a denied code into an
    // approved one or move a code to another account.
    Database::Statement stmt(db_, "UPDATE social_codes SET state = ?1, account = ?2"
                                  " WHERE code = ?3 AND state = 'pending' AND created >= ?4");
    stmt.bind(1, std::string(deny ? "denied" : "approved"))
        .bind(2, who ? static_cast<std::int64_t>(std::stoll(who->id)) : 0)
        .bind(3, code)
        .bind(4, clock_() - CODE_LIFETIME_S);
    if (!stmt.run()) return false;
    // An update that matches no row still succeeds, so the count of changed rows tells whether the
    // code was settled. changes() reports the connection's latest write, so no other write may
    // come between the two statements.
    Database::Statement check(db_, "SELECT changes()");
    return check.step() && check.integer(0) > 0;
}

// Trades an approved code for an access token; the client repeats the call while the answer is
// pending. The states run from pending to approved or denied, and from approved to used. The
// writing guard is held from the read of the state to the insert of the token.
Value SocialNetwork::token(const std::string& code) {
    Value reply = Value::object();
    auto guard = db_.writing();
    Database::Statement stmt(db_, "SELECT state, account FROM social_codes WHERE code = ?1 AND created >= ?2");
    stmt.bind(1, code).bind(2, clock_() - CODE_LIFETIME_S);
    if (!stmt.step()) {
        reply.set("error", "unknown or expired code");
        return reply;
    }
    const std::string state = stmt.text(0);
    const std::int64_t account = stmt.integer(1);
    // Pending is not an error: the route answers it with 200, so the client knows to ask again.
    if (state == "pending") {
        reply.set("pending", 1);
        return reply;
    }
    if (state != "approved") {
        // Besides pending and approved only 'denied' and 'used' are ever written, so the second
        // message stands for 'used'.
        reply.set("error", state == "denied" ? "denied" : "code already used");
        return reply;
    }
    // A code gives one token.
    Database::Statement used(db_, "UPDATE social_codes SET state = 'used' WHERE code = ?1");
    used.bind(1, code).run();
    std::string token = SessionSigner::randomSecret();
    Database::Statement insert(db_, "INSERT INTO social_tokens (token, account) VALUES (?1, ?2)");
    insert.bind(1, token).bind(2, account).run();
    reply.set("access_token", token);
    reply.set("user_id", std::to_string(account));
    return reply;
}

// Splits all other accounts into two groups with no overlap, by whether players has a row whose
// login_key is 'fb:' and the id. Account 100003 moves from the invitable to the playing group once
// 'fb:100003' exists. The list is not limited here; the callers cut it, and the order by id keeps
// that cut stable.
std::vector<SocialNetwork::Account> SocialNetwork::friends(const std::string& accountId, bool playing) {
    std::vector<Account> out;
    auto guard = db_.lock();
    Database::Statement stmt(db_, playing
                                      ? "SELECT a.id, a.name FROM social_accounts a WHERE a.id != ?1 AND EXISTS"
                                        " (SELECT 1 FROM players p WHERE p.login_key = 'fb:' || a.id) ORDER BY a.id"
                                      : "SELECT a.id, a.name FROM social_accounts a WHERE a.id != ?1 AND NOT EXISTS"
                                        " (SELECT 1 FROM players p WHERE p.login_key = 'fb:' || a.id) ORDER BY a.id");
    // accountId must be a number, as in an Account read from the table; stoll throws on other
    // text.
    stmt.bind(1, static_cast<std::int64_t>(std::stoll(accountId)));
    while (stmt.step())
        out.push_back({std::to_string(stmt.integer(0)), stmt.text(1)});
    return out;
}

// Stores one pending row for each chosen friend and returns their ids. The form is read for
// "filters", "to", "data" and "message".
std::vector<std::string> SocialNetwork::sendRequest(const Account& sender, const Value& form) {
    // Only the exact text "app_non_users" selects friends who do not play; a missing or different
    // filter means those who do.
    const bool toPlayers = form.get("filters").toString() != "app_non_users";
    std::set<std::string> allowed;
    std::vector<std::string> candidates;
    for (const auto& f : friends(sender.id, toPlayers)) {
        allowed.insert(f.id);
        candidates.push_back(f.id);
    }
    // Preset recipients narrow the choice to friends of the filter; without them every such
    // friend is asked.
    const std::string to = form.get("to").isNullish() ? std::string() : form.get("to").toString();
    if (!to.empty()) {
        // From here only listed ids count. A list with no acceptable id leaves this empty, so
        // nobody is asked, rather than everybody.
        candidates.clear();
        std::size_t start = 0;
        // The <= lets a trailing comma end normally: for "100002," the second turn starts at 7,
        // the length, yields an empty id that is not allowed, finds no comma and stops.
        while (start <= to.size()) {
            const auto comma = to.find(',', start);
            std::string id = to.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            // Drops strangers and repeats but keeps the order given: with 100002 and 100005
            // allowed, "100005,7,100002,100005" gives 100005, 100002.
            if (allowed.count(id) && std::find(candidates.begin(), candidates.end(), id) == candidates.end())
                candidates.push_back(id);
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    if (candidates.size() > MAX_RECIPIENTS) candidates.resize(MAX_RECIPIENTS);
    // "data" is itself JSON text inside the form. Text that does not parse counts as an empty
    // object, so the request becomes an invite.
    const Value data = platform::Json::parseOr(form.get("data").toString(), Value::object());
    const std::string reward = data.get("rwd_id").isNullish() ? std::string() : data.get("rwd_id").toString();
    // These three reward ids make a gift. With another, such as "2", or none, the row is an invite
    // and its reward column stays blank.
    const bool gift = reward == "1" || reward == "3" || reward == "4";
    auto guard = db_.writing();
    for (const auto& id : candidates) {
        Database::Statement insert(db_, "INSERT INTO social_requests (sender, recipient, kind, reward, qty, message,"
                                        " created, status) VALUES (?1, ?2, ?3, ?4, 1, ?5, ?6, 'pending')");
        insert.bind(1, static_cast<std::int64_t>(std::stoll(sender.id)))
            .bind(2, static_cast<std::int64_t>(std::stoll(id)))
            .bind(3, std::string(gift ? "gift" : "invite"))
            .bind(4, gift ? reward : std::string())
            .bind(5, clipped(form.get("message").toString()))
            .bind(6, clock_())
            .run();
    }
    return candidates;
}

// The handlers keep this pointer, so the network must outlive the router's use of them. The helper
// lambdas are locals and are captured by copy for the same reason: they are needed after this
// method has returned.
void SocialNetwork::routes(HttpRouter& s) {
    using Req = HttpRequest;
    using Res = HttpResponse;
    // The form of a POST, or the query of a GET.
    auto formOf = [](const Req& req) { return platform::net::UrlForm::parse(req.body); };
    // On failure the 401 is already written to the response, so a handler only has to return.
    auto signedIn = [this, formOf](const Req& req, Res& res) -> std::optional<Account> {
        auto who = accountOfToken(field(req, formOf(req), "access_token"));
        if (!who) sendError(res, 401, "invalid access token");
        return who;
    };

    s.post("/social/oauth/start", [this](const Req&, Res& res) {
        auto started = startAuthorisation();
        Value body = Value::object();
        body.set("code", started.code);
        body.set("page", started.page);
        json(res, body);
    });
    s.get("/social/oauth/page", [](const Req& req, Res& res) {
        // The code comes from the query and is placed inside an attribute of the page, so it is
        // escaped first.
        const std::string code = platform::xml::escapeHtml(req.param("code"));
        // The hidden field carries the code on to the approve route. The refusing button sends
        // deny=1, and its formnovalidate lets the form go without the required name. The input's
        // maxlength repeats MAX_NAME and has to change with it.
        res.set("<!DOCTYPE html><html><head><meta charset='utf-8'><title>Sign in</title>"
                "<style>body{font-family:sans-serif;background:linear-gradient(#2B1055,#4A6FD1);color:#3A2A4D;"
                "display:flex;justify-content:center;padding-top:80px}form{background:#FFF6E0;border:6px solid #E8B949;"
                "border-radius:18px;padding:32px;width:320px}button{border:0;border-radius:12px;padding:12px 20px;"
                "color:#fff;font-weight:bold;margin-right:8px}.ok{background:#2E9234}.no{background:#B52A22}"
                "input{width:100%;padding:8px;margin:12px 0 20px;font-size:16px}</style></head><body>"
                "<form method='post' action='/social/oauth/approve'><h2>Bingo would like to use your account</h2>"
                "<input type='hidden' name='code' value='" +
                    code +
                    "'>"
                    "<label>Your name<input name='account' maxlength='40' required></label>"
                    "<button class='ok' type='submit'>Allow</button>"
                    "<button class='no' type='submit' name='deny' value='1' formnovalidate>Not "
                    "now</button></form></body></html>",
                "text/html");
    });
    s.post("/social/oauth/approve", [this, formOf](const Req& req, Res& res) {
        auto form = formOf(req);
        const bool deny = field(req, form, "deny") == "1";
        if (!approve(field(req, form, "code"), field(req, form, "account"), deny)) {
            sendError(res, 400, "the sign-in could not be completed");
            return;
        }
        res.set(deny ? "You did not allow the game. You can close this page."
                     : "You are signed in. You can go back to the game.",
                "text/plain");
    });
    s.post("/social/oauth/token", [this, formOf](const Req& req, Res& res) {
        Value reply = token(field(req, formOf(req), "code"));
        // Only a reply with "error" becomes a 400.
        json(res, reply, reply.has("error") ? 400 : 200);
    });
    s.get("/social/me", [signedIn](const Req& req, Res& res) {
        auto who = signedIn(req, res);
        if (!who) return;
        Value profile = accountRecord(*who);
        profile.set("gender", "female");
        profile.set("link", "https://social.invalid/" + who->id);
        json(res, profile);
    });
    // Builds the handler for either list; playing is fixed when the route is registered.
    auto friendsRoute = [this, signedIn](bool playing) {
        return [this, signedIn, playing](const Req& req, Res& res) {
            auto who = signedIn(req, res);
            if (!who) return;
            Value list = Value::array();
            for (const auto& f : friends(who->id, playing)) {
                if (list.length() >= MAX_RECIPIENTS) break;
                Value record = accountRecord(f);
                // Only invitable friends carry a picture, nested as picture.data.url.
                if (!playing) {
                    Value inner = Value::object();
                    inner.set("url", pictureUrl(f.id));
                    Value picture = Value::object();
                    picture.set("data", inner);
                    record.set("picture", picture);
                }
                list.push(record);
            }
            Value body = Value::object();
            body.set("data", list);
            json(res, body);
        };
    };
    s.get("/social/graph/me/friends", friendsRoute(true));
    s.get("/social/graph/me/invitable_friends", friendsRoute(false));
    // The star takes up to 18 digits, the same limit as in account(), and arrives as matches[1].
    // With redirect=false the answer is JSON with the address; otherwise it is the image itself,
    // painted from the id and name at each request.
    s.get(
        "/social/graph/*/picture",
        [this](const Req& req, Res& res) {
            auto who = account(req.matches[1]);
            if (!who) {
                res.status = 404;
                return;
            }
            if (req.param("redirect") == "false") {
                Value inner = Value::object();
                inner.set("url", pictureUrl(who->id));
                Value body = Value::object();
                body.set("data", inner);
                json(res, body);
                return;
            }
            res.set(AvatarPainter::png(who->id, who->name), "image/png");
        },
        HttpRouter::digits(18));
    s.post(
        "/social/graph/me/*",
        [this, signedIn, formOf](const Req& req, Res& res) {
            auto who = signedIn(req, res);
            if (!who) return;
            Value body = Value::object();
            for (const auto& [k, v] : formOf(req)) {
                // The token is left out so that it is not stored with the post.
                if (k != "access_token") body.set(k, clipped(v));
            }
            // Held until the reply is built, because lastInsertId() below must still refer to this
            // insert. The reply's id joins account and row, such as "100015_7".
            auto guard = db_.writing();
            Database::Statement insert(
                db_, "INSERT INTO social_posts (account, kind, body, created) VALUES (?1, ?2, ?3, ?4)");
            insert.bind(1, static_cast<std::int64_t>(std::stoll(who->id)))
                .bind(2, req.matches[1])
                .bind(3, platform::Json::stringify(body))
                .bind(4, clock_())
                .run();
            Value reply = Value::object();
            reply.set("id", who->id + "_" + std::to_string(db_.lastInsertId()));
            json(res, reply);
        },
        HttpRouter::charactersOf("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_:.", 64));
    s.post("/social/apprequests", [this, signedIn, formOf](const Req& req, Res& res) {
        auto who = signedIn(req, res);
        if (!who) return;
        Value form = Value::object();
        for (const auto& [k, v] : formOf(req))
            form.set(k, v);
        // Lists the friends the request was stored for, which can be fewer than the client named.
        Value to = Value::array();
        for (const auto& id : sendRequest(*who, form))
            to.push(id);
        Value reply = Value::object();
        // This is the time in seconds, not the id of a row in social_requests.
        reply.set("request", std::to_string(clock_()));
        reply.set("to", to);
        json(res, reply);
    });
    // Checks the token and confirms; no row is written for an app invite.
    s.post("/social/appinvite", [signedIn](const Req& req, Res& res) {
        if (!signedIn(req, res)) return;
        Value reply = Value::object();
        reply.set("success", true);
        json(res, reply);
    });
}

}  // namespace backend

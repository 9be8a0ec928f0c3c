/*
 * Sends a signed batch from the client's NetConnection over HTTP to a running Backend and checks
 * the answer the Responder receives. The same call then goes to a path the server does not know,
 * which must raise a status notice. After each call the HttpClient is drained before the test
 * looks at any outcome.
 */
#include <gtest/gtest.h>

#include <memory>

#include "backend/Backend.h"
#include "platform/net/HttpClient.h"
#include "platform/net/remoting/HttpRemotingTransport.h"
#include "platform/net/remoting/NetConnection.h"
#include "platform/net/remoting/NetConnectionEvent.h"
#include "support/LoopbackHttpServer.h"

using platform::Value;
using platform::net::HttpClient;
using platform::net::HttpRemotingTransport;
using platform::net::NetConnection;
using platform::net::NetConnectionEvent;
using platform::net::Responder;

TEST(RemotingOverHttp, ACallReachesTheGatewayAndItsReplyTheResponder) {
    backend::BackendOptions options;
    options.db = ":memory:";
    backend::Backend server(options);
    ASSERT_TRUE(server.start());
    auto player = server.players().login("guest:h", "h", "2026-12-26 10:00:00");
    std::string id = std::to_string(player->id);

    HttpClient http;
    NetConnection connection(std::make_shared<HttpRemotingTransport>(http));
    std::vector<std::string> notices;
    // The listener stays on for both connections. As the list must hold exactly one notice at the
    // end, it also proves that the successful call raised none.
    connection.addEventListener(NetConnectionEvent::NET_STATUS,
                                [&](platform::events::Event& e) { notices.push_back(e.type()); });
    connection.connect(server.url("/gateway"));

    Value meta = Value::array();
    meta.set("comm_sig", "1");
    meta.set("user_id", id);
    meta.set("user_sig", server.signer().sign(id));
    Value envelope = Value::array();
    envelope.set("meta", meta);
    envelope.set("requests", Value::array({Value::array({"User.get"})}));

    Value result;
    // No failure handler is given: were the call to fail, result would stay empty and the
    // comparisons below would fail.
    ASSERT_TRUE(connection.call("Process.action", Responder([&](const Value& v) { result = v; }, {}), envelope));
    ASSERT_TRUE(testsupport::LoopbackHttpServer::drain(http));
    EXPECT_EQ(result.get("meta").get("comm_sig").toString(), "1");
    EXPECT_EQ(result.get("response").at(0).get("user_info").get("name").toString(), "Guest " + id);

    // A gateway address that answers 404 is a status notice.
    connection.connect(server.url("/nowhere"));
    connection.call("Process.action", Responder(), envelope);
    ASSERT_TRUE(testsupport::LoopbackHttpServer::drain(http));
    EXPECT_EQ(notices, std::vector<std::string>{NetConnectionEvent::NET_STATUS});
}

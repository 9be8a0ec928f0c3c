// An issue report from the popup to the loopback back end's full-log endpoint: it arrives with
// its screenshot, without the log's secrets, and the player is thanked only once it has.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "backend/Backend.h"
#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/support/GeneralPopupsContext.h"
#include "bingo/view/popups/PopupReportIssue.h"
#include "core/utils/HttpLoads.h"
#include "core/utils/Log.h"
#include "platform/net/HttpClient.h"

namespace {

using platform::Value;

// Joins the popup test context, which runs on a virtual clock, with a real back end that answers
// in real time.
class ReportLoopbackTest : public bingotest::GeneralPopupsContext {
protected:
    void SetUp() override {
        GeneralPopupsContext::SetUp();
        backend::BackendOptions options;
        options.db = ":memory:";
        options.dataDir = std::string(BINGO_SOURCE_DIR) + "/assets";
        server = std::make_unique<backend::Backend>(options);
        ASSERT_TRUE(server->start());
        Value root = Value::object();
        // Points the full-log upload at this test's server. The signature is made by that same
        // server's signer for the id beside it, so the two must be changed together.
        root.set("flash_full_log", server->url("/log/full"));
        root.set("user_id", "77");
        root.set("user_sig", server->signer().sign("77"));
        env->set("rootParams", root);
        signIn(bingotest::userData(5, 5000));
    }
    void TearDown() override {
        // The server stops while the popup context still exists, and only then is the context
        // taken down.
        server->stop();
        GeneralPopupsContext::TearDown();
    }
    // Turns the loop, with real time for the back end, until the condition holds.
    bool waitFor(const std::function<bool()>& done) {
        // Each turn polls the HTTP client, moves the virtual clock by 20 ms and sleeps at least 4
        // ms so that the server's threads can work. Up to 500 turns make 10 virtual seconds and at
        // least 2 real ones; after that the condition is asked a last time.
        for (int i = 0; i < 500 && !done(); ++i) {
            core::HttpLoads::httpClient().poll();
            host.advance(20);
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
        }
        return done();
    }

    std::unique_ptr<backend::Backend> server;
};

TEST_F(ReportLoopbackTest, ReportArrivesRedactedWithItsScreenshotThenThePlayerIsThanked) {
    // Plants a session signature, a device id and a mail address in the log before the report is
    // made. The words "login reply" are harmless and must arrive, which shows that the line was
    // sent with its secrets taken out and not dropped as a whole.
    core::Log::log("login reply user_sig=abcdef0123456789 device_id=DEVICEHASH42 for rosa.p@example.org");
    auto popup = std::make_shared<core::PopupCreateEventVO>(
        core::PopupCreateEventVO::classOf<bingo::PopupReportIssue>(), std::make_shared<core::PopupDataVO>(), true);
    dispatch(std::make_shared<core::PopupCreateEvent>(popup));
    host.advance(400);
    auto report = shown<bingo::PopupReportIssue>();
    ASSERT_TRUE(report);
    report->input()->setText("My chips vanished");
    // Setting the text from code is followed by a CHANGE event sent by hand, as typing would
    // cause.
    report->input()->dispatchEvent(std::make_shared<platform::events::Event>(bingo::PopupReportIssue::CHANGE));
    click(find(report, "btn"));
    host.advance(100);
    EXPECT_FALSE(shown<bingo::PopupGeneric>()) << "no thanks before the upload arrived";

    ASSERT_TRUE(waitFor([&] { return shown<bingo::PopupGeneric>() != nullptr; }));
    auto thanks = shown<bingo::PopupGeneric>();
    EXPECT_EQ(textOf(thanks, "titleTxt"), locale->msg("257"));
    const auto records = server->logs().records("full");
    // Exactly one record: a single click must not send the report twice.
    ASSERT_EQ(records.size(), 1u);
    const std::string page = records[0].get("data").toString();
    EXPECT_EQ(records[0].get("user_id").toString(), "77");
    EXPECT_NE(page.find("login reply"), std::string::npos);
    // A JPEG begins with the bytes FF D8 FF, which are "/9j/" in base64, so this checks the
    // picture's own data as well as its declared type.
    EXPECT_NE(page.find("data:image/jpeg;base64,/9j/"), std::string::npos) << "the screenshot is a JPEG";
    for (const char* secret : {"abcdef0123456789", "DEVICEHASH42", "rosa.p@example.org"})
        EXPECT_EQ(page.find(secret), std::string::npos) << secret;
}

}  // namespace

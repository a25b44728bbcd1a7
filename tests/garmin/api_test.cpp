/*
 * Runs the token request, the activity list and the download against a fake Garmin server, and
 * compares results, error texts and the requests that arrived. A test usually takes the default
 * script, replaces one answer, builds a Fixture from it and calls an outcome helper or the API
 * function. Waits between attempts are recorded instead of slept, so retry timing is checked
 * without delay. The archive limit test at the end calls the extraction directly and needs no
 * server.
 */
#include <atomic>

#include <gtest/gtest.h>

#include "garmin/api.h"
#include "garmin/payload.h"
#include "garmin_test_support.h"

namespace {

using garmin_test::RecordedWaits;
using garmin_test::reply;
using support::FakeGarminServer;
using support::Reply;

// Members are initialised in the order they are declared, and the client is built from the
// server's authority file, so the server has to stay above it. Every Api from api() records into
// the same list of waits.
struct Fixture {
    explicit Fixture(FakeGarminServer::Script script) : server(std::move(script)) {}
    FakeGarminServer server;
    RecordedWaits waits;
    std::unique_ptr<garmin::HttpClient> client = garmin_test::client_trusting(server);
    garmin::Api api() const { return garmin::Api{server.base(), waits.sleeper()}; }
};

// The counter is shared because std::function copies its callable, and all copies must continue
// one count. It is atomic because the server may answer on other threads than the test's. The
// increment comes first, so the first attempt is number 1.
FakeGarminServer::Script token_replies(std::function<Reply(int attempt)> answer) {
    auto script = FakeGarminServer::default_script();
    auto attempts = std::make_shared<std::atomic<int>>(0);
    script.token = [answer, attempts](const support::Received&) { return answer(++*attempts); };
    return script;
}

// The answer sees neither the request nor the activity identifier; tests check those through the
// server's recorded requests.
FakeGarminServer::Script download_replies(std::function<Reply()> answer) {
    auto script = FakeGarminServer::default_script();
    script.download = [answer](const support::Received&, std::uint64_t) { return answer(); };
    return script;
}

// Folds success and failure into one string, so a table can hold tokens and error texts side by
// side and compare both the same way.
std::string token_outcome(Fixture& fixture, const std::string& key = "the-key") {
    const auto token = garmin::request_access_token(*fixture.client, fixture.api(), key);
    return token ? *token : "error: " + token.message();
}

std::string download_outcome(Fixture& fixture) {
    const auto file = garmin::download_activity(*fixture.client, fixture.api(), "tok", 42);
    return file ? *file : "error: " + file.message();
}

TEST(GarminApi, TokenRequestSendsTheKeyAndTrimsTheAnswer) {
    Fixture fixture(token_replies([](int) { return reply(200, " \r\n  token-123 \n"); }));
    EXPECT_EQ(token_outcome(fixture, "secret"), "token-123");
    const auto requests = fixture.server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].authorization, "ApiKey secret");
    EXPECT_EQ(requests[0].accept, "*/*");
}

TEST(GarminApi, TokenAnswersThatCannotServe) {
    // A blank answer is empty once trimmed. The line break in the second case sits inside the
    // text, where trimming cannot reach it, and in an Authorization header it would begin a new
    // header line. The byte 0xFF is not valid UTF-8 and turns into U+FFFD, whose three bytes are
    // EF BF BD. 65536 bytes is the longest token accepted.
    const std::pair<std::string, std::string> cases[] = {
        {" \n\t", "error: Garmin returned an empty access token"},
        {"two\r\nX-Forged: 1", "error: Garmin returned an access token with control characters"},
        {"t\xffk", "t\xEF\xBF\xBDk"},
        {std::string(65536, 't'), std::string(65536, 't')},
        {std::string(65537, 't'),
         "error: Garmin returned an access token of 65537 bytes, more than the 65536 a request may carry"},
    };
    for (const auto& [body, expected] : cases) {
        Fixture fixture(token_replies([body](int) { return reply(200, body); }));
        EXPECT_EQ(token_outcome(fixture), expected);
    }
}

TEST(GarminRetry, WaitsFromRetryAfterOrDoublingAndGivesUpAfterSixAttempts) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> headers;
        int failures;
        std::vector<long long> waits;
    };
    // A Retry-After of 120 comes out as 60 seconds, and 0 is a real value that means no delay.
    // Without a usable number, be it a missing header, a date or a value beyond 64 bits, the wait
    // starts at 2 and doubles. Five failures therefore give 2, 4, 8, 16 and 32, and the sixth
    // attempt, the last one allowed, succeeds.
    const Case cases[] = {
        {{{"Retry-After", "5"}}, 1, {5}},
        {{{"Retry-After", " +120 "}}, 1, {60}},
        {{{"Retry-After", "0"}}, 2, {0, 0}},
        {{}, 5, {2, 4, 8, 16, 32}},
        {{{"Retry-After", "Wed, 21 Oct 2015 07:28:00 GMT"}}, 2, {2, 4}},
        {{{"Retry-After", "99999999999999999999999"}}, 1, {2}},
    };
    for (const Case& c : cases) {
        Fixture fixture(token_replies([&c](int attempt) {
            return attempt <= c.failures ? reply(429, "slow down", c.headers) : reply(200, "tok");
        }));
        EXPECT_EQ(token_outcome(fixture), "tok");
        EXPECT_EQ(fixture.waits.seconds(), c.waits);
        // Each wait lies between two attempts, so there is one request more than there are waits.
        EXPECT_EQ(fixture.server.requests().size(), c.waits.size() + 1);
    }
}

TEST(GarminRetry, StatusesEndTheRequestWithTheirHints) {
    // The hint follows from the status alone, so a 404 carries the file hint on a token request
    // too. The 302 has no Location header to follow and is reported like any other failed status.
    const std::pair<int, const char*> cases[] = {
        {503, "Requesting a Garmin access token failed: HTTP 503."},
        {429, "Requesting a Garmin access token failed: HTTP 429. Garmin is rate limiting; try again later."},
        {401, "Requesting a Garmin access token failed: HTTP 401. The personal API key may be expired or revoked."},
        {403, "Requesting a Garmin access token failed: HTTP 403. The personal API key may be expired or revoked."},
        {404, "Requesting a Garmin access token failed: HTTP 404. Garmin has no file for this activity."},
        {400, "Requesting a Garmin access token failed: HTTP 400."},
        {302, "Requesting a Garmin access token failed: HTTP 302."},
    };
    for (const auto& [status, text] : cases) {
        Fixture fixture(token_replies([status](int) { return reply(status, "body that is not read"); }));
        EXPECT_EQ(token_outcome(fixture), std::string("error: ") + text);
        // Only these two are tried again: six requests with five waits between them. The others
        // end at the first answer.
        const bool retried = status == 503 || status == 429;
        EXPECT_EQ(fixture.server.requests().size(), retried ? 6u : 1u) << status;
        EXPECT_EQ(fixture.waits.waits->size(), retried ? 5u : 0u) << status;
    }
}

TEST(GarminRetry, ParsesRetryAfterValues) {
    // Blanks around the digits and a single plus sign are accepted. The largest 64-bit value is
    // kept, and one more gives no value instead of wrapping. The literal with the control
    // character is in two pieces because a hex escape takes in every hex digit that follows it, so
    // the 1 would become part of it.
    const std::pair<const char*, std::optional<std::uint64_t>> cases[] = {
        {"5", 5},
        {" 7\t", 7},
        {"+3", 3},
        {"18446744073709551615", 18446744073709551615u},
        {"", {}},
        {"+", {}},
        {"-1", {}},
        {"1.5", {}},
        {"1 2", {}},
        {"18446744073709551616", {}},
        {"\x01"
         "1",
         {}},
        {"++1", {}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(garmin::parse_retry_after(text), expected) << text;
}

TEST(GarminHttp, TransportFailuresAreNotRetriedAndTheCertificateIsChecked) {
    std::string closed_base;
    {
        // Started and destroyed only to obtain an address where nothing listens any longer, so the
        // connection below is refused.
        FakeGarminServer gone;
        closed_base = gone.base();
    }
    Fixture fixture(FakeGarminServer::default_script());
    RecordedWaits waits;
    const auto refused = garmin::request_access_token(*fixture.client, garmin::Api{closed_base, waits.sleeper()}, "k");
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.message().rfind("Requesting a Garmin access token failed: ", 0), 0u) << refused.message();
    EXPECT_TRUE(waits.waits->empty());

    // Without the test authority the server's certificate is not trusted.
    auto untrusting = std::move(garmin::HttpClient::create({})).value();
    // The TLS handshake fails before any HTTP is sent, which is why the server has recorded no
    // request at all.
    const auto untrusted = garmin::request_access_token(*untrusting, fixture.api(), "k");
    ASSERT_FALSE(untrusted);
    EXPECT_NE(untrusted.message().find("certificate"), std::string::npos) << untrusted.message();
    EXPECT_TRUE(fixture.server.requests().empty());

    garmin::HttpSettings settings;
    // An unreadable bundle fails when the client is created, before there is any request to blame.
    settings.extra_ca_file = "/nonexistent/ca.pem";
    const auto bad_bundle = garmin::HttpClient::create(settings);
    ASSERT_FALSE(bad_bundle);
    EXPECT_EQ(bad_bundle.message().rfind("Could not read the certificate bundle /nonexistent/ca.pem: ", 0), 0u);
}

TEST(GarminHttp, refusedRedirectsAndOversizedHeadsFailWithCurlsReason) {
    // Redirecting the list request to its own path brings the same answer on every hop, until the
    // limit of 5 ends the loop.
    const std::string self = "/activitylist-service/activities/search/activities";
    struct Case {
        Reply answer;
        std::string expected;
    };
    // Parts of these texts are libcurl's own wording, so a libcurl release that rephrases them
    // changes what is expected here. The last answer would be a valid empty page, were it not for
    // its header of 204800 bytes.
    const Case cases[] = {
        {reply(307, {}, {{"Location", "http://127.0.0.1:9/plain"}}),
         "a redirect was not followed: Protocol \"http\" not supported or disabled in libcurl"},
        {reply(302, {}, {{"Location", "file:///etc/passwd"}}),
         "a redirect was not followed: Protocol \"file\" not supported or disabled in libcurl"},
        {reply(302, {}, {{"Location", self}}), "a redirect was not followed: Maximum (5) redirects followed"},
        {reply(200, "[]", {{"X-Padding", std::string(200 * 1024, 'a')}}),
         "a response header is larger than the 100 KB libcurl accepts"},
    };
    for (const Case& c : cases) {
        auto script = FakeGarminServer::default_script();
        script.list = [&c](const support::Received&, std::uint64_t) { return c.answer; };
        Fixture fixture(script);
        const auto listed = garmin::list_runs(*fixture.client, fixture.api(), "tok");
        ASSERT_FALSE(listed);
        EXPECT_EQ(listed.message(), "Listing Garmin activities failed: " + c.expected);
        EXPECT_TRUE(fixture.waits.waits->empty());
    }
}

TEST(GarminList, PagesOf99UntilAShortPage) {
    auto script = FakeGarminServer::default_script();
    // A full page cannot tell whether more follows, so 99 entries lead to a second request
    // starting at 99. That one gets an empty page, which is short and ends the list.
    script.list = [](const support::Received&, std::uint64_t start) {
        std::vector<support::ListedActivity> page;
        if (start == 0)
            for (std::uint64_t i = 1; i <= 99; ++i) page.push_back({i});
        return reply(200, support::activity_list_json(page));
    };
    Fixture fixture(script);
    const auto listed = garmin::list_runs(*fixture.client, fixture.api(), "tok-9");
    ASSERT_TRUE(listed) << listed.message();
    EXPECT_EQ(listed->size(), 99u);
    EXPECT_EQ(listed->back(), (garmin::ListedRun{99, "2025-05-14 07:12:00"}));
    const auto requests = fixture.server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].query, (std::map<std::string, std::string>{{"start", "0"}, {"limit", "99"}}));
    EXPECT_EQ(requests[1].query, (std::map<std::string, std::string>{{"start", "99"}, {"limit", "99"}}));
    EXPECT_EQ(requests[1].authorization, "Bearer tok-9");
    EXPECT_EQ(requests[1].accept, "application/json");
}

TEST(GarminList, keepsOnlyRunsWithAnIdentifierAndCutsTheirStartTimes) {
    auto script = FakeGarminServer::default_script();
    script.list = [](const support::Received&, std::uint64_t) {
        // In UTF-8 each é takes two bytes: the first fills bytes 31 and 32, the second 33 and 34.
        // The expected text ends after byte 32, since keeping byte 33 alone would leave half a
        // character.
        const std::string long_start = std::string(30, 'x') + "\u00e9\u00e9" + std::string(1000, 'y');
        // Identifier 0 counts as none and cycling is not a run, so only 1 and 3 remain;
        // trail_running does count as one.
        return reply(200, support::activity_list_json({{1}, {2, "cycling"}, {0}, {3, "trail_running", long_start}}));
    };
    Fixture fixture(script);
    const auto listed = garmin::list_runs(*fixture.client, fixture.api(), "tok");
    ASSERT_TRUE(listed) << listed.message();
    // The cut falls inside the second é and backs off to the whole first one.
    EXPECT_EQ(*listed,
              (std::vector<garmin::ListedRun>{{1, "2025-05-14 07:12:00"}, {3, std::string(30, 'x') + "\u00e9"}}));
}

TEST(GarminList, aPageWithMoreThan99EntriesFailsTheList) {
    auto script = FakeGarminServer::default_script();
    script.list = [](const support::Received&, std::uint64_t) {
        // The text opens with one entry and the loop adds 99, which makes 100, one over the limit.
        // The list fails rather than dropping the surplus.
        std::string page = "[{}";
        for (int i = 1; i < 100; ++i) page += ",{}";
        return reply(200, page + "]");
    };
    Fixture fixture(script);
    EXPECT_EQ(garmin::list_runs(*fixture.client, fixture.api(), "tok").message(),
              "Could not read the Garmin activity list: the page holds 100 activities, more than the 99 asked for");
}

TEST(GarminList, StopsAfter200FullPages) {
    auto script = FakeGarminServer::default_script();
    // No page here is short, so only the cap on pages can end the list: 200 * 99 = 19800. All
    // entries share identifier 7, which shows that repeats are kept.
    const std::string full_page = support::activity_list_json(std::vector<support::ListedActivity>(99, {7}));
    script.list = [full_page](const support::Received&, std::uint64_t) { return reply(200, full_page); };
    Fixture fixture(script);
    const auto listed = garmin::list_runs(*fixture.client, fixture.api(), "tok");
    ASSERT_TRUE(listed) << listed.message();
    EXPECT_EQ(listed->size(), 19800u);
    EXPECT_EQ(fixture.server.requests().size(), 200u);
}

TEST(GarminList, AnUnreadablePageDropsEverything) {
    auto script = FakeGarminServer::default_script();
    script.list = [](const support::Received&, std::uint64_t start) {
        // The first page has to be full, or the list would end before reaching the bad one. Its 99
        // runs are then given up, so a caller never takes a partial list for a whole one.
        if (start == 0) return reply(200, support::activity_list_json(std::vector<support::ListedActivity>(99, {1})));
        return reply(200, R"([{"activityId": 5, "activityType": null}])");
    };
    Fixture fixture(script);
    const auto listed = garmin::list_runs(*fixture.client, fixture.api(), "tok");
    ASSERT_FALSE(listed);
    EXPECT_EQ(listed.message().rfind("Could not read the Garmin activity list: ", 0), 0u) << listed.message();
}

TEST(GarminDownload, RecognisesFitFilesAndZipArchives) {
    const std::string fit = support::activity_fit_file(600);
    struct Case {
        std::string body;
        std::string expected;
    };
    // From an archive the first .fit entry is taken in any letter case, here ACTIVITY.FIT before
    // other.fit. The stored checksums are the letters themselves in little-endian order: l is 0x6C
    // and i is 0x69, giving 0x696C. Header size 47 is the slash that opens /etc/passwd. A .FIT
    // mark at bytes 8 to 11 is not enough by itself, as 12345678.FIT shows. A FIT file that reads
    // well but holds no distance or duration is refused too.
    const Case cases[] = {
        {fit, fit},
        {support::zip_archive({{"readme.txt", "x"}, {"ACTIVITY.FIT", fit}, {"other.fit", "no"}}), fit},
        {support::zip_archive({{"activity.json", "{}"}}), "error: downloaded archive holds no .fit file"},
        {support::fake_fit_file("xx"),
         "error: the downloaded file is not a readable FIT file: file CRC mismatch (stored 0x7878, computed 0xA3A8) at "
         "byte 14"},
        {support::zip_archive({{"a.fit", support::fake_fit_file("li")}}),
         "error: the downloaded file is not a readable FIT file: file CRC mismatch (stored 0x696C, computed 0xA3A8) at "
         "byte 14"},
        {support::zip_archive({{"a.fit", "/etc/passwd"}}, true),
         "error: the downloaded file is not a readable FIT file: no FIT file header (header size 47, expected 12 or 14) "
         "at byte 0"},
        {support::activity_fit_file(0), "error: the downloaded file holds no distance or duration to import."},
        {"123456789012", "error: downloaded activity is neither a ZIP archive nor a FIT file"},
        {"12345678.FIT", "error: downloaded activity is neither a ZIP archive nor a FIT file"},
        {"", "error: downloaded activity is neither a ZIP archive nor a FIT file"},
    };
    for (const Case& c : cases) {
        Fixture fixture(download_replies([&c] { return reply(200, c.body); }));
        EXPECT_EQ(download_outcome(fixture), c.expected);
        const auto requests = fixture.server.requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].path, "/download-service/files/activity/42");
        EXPECT_EQ(requests[0].authorization, "Bearer tok");
        EXPECT_EQ(requests[0].accept, "application/zip, application/x-zip-compressed, application/octet-stream");
    }
    // A damaged archive fails with the ZIP reader's own text.
    const std::string damaged = std::string("PK\x03\x04", 4) + "12345678";
    Fixture fixture(download_replies([&damaged] { return reply(200, damaged); }));
    const std::string outcome = download_outcome(fixture);
    EXPECT_EQ(outcome.rfind("error: ", 0), 0u);
    // That prefix belongs to failed requests and broken transfers; here the transfer went well and
    // only the content is bad.
    EXPECT_EQ(outcome.find("Downloading"), std::string::npos) << outcome;
}

TEST(GarminDownload, MissingFileAndBrokenBodies) {
    Fixture missing(download_replies([] { return reply(404); }));
    EXPECT_EQ(download_outcome(missing),
              "error: Downloading activity 42 failed: HTTP 404. Garmin has no file for this activity.");

    Fixture truncated(download_replies([] {
        // Status 200 has already arrived when the body breaks off, so the message says that
        // reading failed and names no HTTP status.
        return Reply{200, support::activity_fit_file(60), {}, Reply::Body::Truncated, 0};
    }));
    EXPECT_EQ(download_outcome(truncated).rfind("error: Downloading activity 42 failed while reading: ", 0), 0u);
}

TEST(GarminDownload, BodiesStopAt64MiBWhileReceiving) {
    // 2^30 bytes is sixteen times the limit of 67108864, which is 64 * 2^20.
    const std::uint64_t one_gib = std::uint64_t{1} << 30;
    Fixture fixture(download_replies([one_gib] { return Reply{200, {}, {}, Reply::Body::Stream, one_gib}; }));
    EXPECT_EQ(download_outcome(fixture),
              "error: Downloading activity 42 failed while reading: the body is larger than 67108864 bytes");
    // Receiving stopped near the limit, not after the whole gigabyte.
    EXPECT_LT(fixture.server.streamed_bytes(), garmin::kBodyLimit + 16 * (1 << 20));
}

TEST(GarminDownload, AnArchiveThatInflatesToAGigabyteFailsAtTheLimit) {
    const std::string bomb = support::zip_bomb(std::uint64_t{1} << 30);
    // Checks the test's own input: the packed archive is far below 64 MiB, so the failure has to
    // come from the size it unpacks to.
    ASSERT_LT(bomb.size(), 2u << 20);
    const auto file = garmin::extract_fit_file(bomb);
    ASSERT_FALSE(file);
    EXPECT_EQ(file.message(), "the archive's entry bomb.fit is larger than 67108864 bytes");
}

}  // namespace

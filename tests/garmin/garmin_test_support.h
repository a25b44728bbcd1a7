/*
 * Shared helpers for tests that talk to the fake Garmin server. A test hands sleeper() to the code
 * under test and afterwards reads the recorded waits, while the other helpers build a client that
 * accepts the server's certificate and replies with a whole body.
 */
#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

#include "garmin/api.h"
#include "garmin/http_client.h"
#include "support/garmin/fake_garmin_server.h"

namespace garmin_test {

// Records every wait instead of waiting.
struct RecordedWaits {
    // Shared, so sleepers already handed out keep writing to this list.
    std::shared_ptr<std::vector<std::chrono::milliseconds>> waits =
        std::make_shared<std::vector<std::chrono::milliseconds>>();

    garmin::Sleeper sleeper() const {
        return [waits = waits](std::chrono::milliseconds wait) {
            waits->push_back(wait);
            return true;
        };
    }
    std::vector<long long> seconds() const {
        std::vector<long long> out;
        // The cast cuts fractions: 1500 ms reads as 1.
        for (auto wait : *waits) out.push_back(std::chrono::duration_cast<std::chrono::seconds>(wait).count());
        return out;
    }
};

inline std::unique_ptr<garmin::HttpClient> client_trusting(const support::FakeGarminServer& server,
                                                           garmin::HttpSettings settings = {}) {
    // Replaces any extra_ca_file the caller set.
    settings.extra_ca_file = server.authority_file();
    return std::move(garmin::HttpClient::create(std::move(settings))).value();
}

inline support::Reply reply(int status, std::string body = {},
                            std::vector<std::pair<std::string, std::string>> headers = {}) {
    return support::Reply{status, std::move(body), std::move(headers), support::Reply::Body::Whole, 0};
}

}  // namespace garmin_test

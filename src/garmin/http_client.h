#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "util/result.h"

namespace garmin {

using NameValues = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    enum class Method { Get, Post };
    Method method = Method::Get;
    std::string url;
    // Appended to the URL in this order, each name and value escaped.
    NameValues query;
    NameValues headers;
};

struct HttpResponse {
    long status = 0;
    // Names in lower case, in the order they arrived.
    NameValues headers;
    // The whole body of a successful (2xx) response, or why it could not be
    // read whole. The bodies of other statuses are not read at all.
    util::Result<std::string> body = std::string();

    // The first header of that name (given in lower case).
    std::optional<std::string> header(std::string_view name) const;
};

inline constexpr std::size_t kBodyLimit = 64 * 1024 * 1024;

struct HttpSettings {
    // For the whole exchange of one request, connecting included.
    std::chrono::seconds timeout{120};
    // Receiving stops as soon as a body grows past this.
    std::size_t body_limit = kBodyLimit;
    // A PEM bundle trusted in addition to the system's certificates.
    std::optional<std::string> extra_ca_file;
    // A request under way is abandoned within moments of a stop request.
    std::stop_token stop;
};

// An HTTPS/1.1 client on libcurl. It speaks only HTTPS, always verifies the
// peer's certificate and host name, follows at most a few redirects (to
// HTTPS only) and keeps its connection for the next request. One request at
// a time; not shared between threads.
class HttpClient {
public:
    // Fails when the extra certificate bundle cannot be read.
    static util::Result<std::unique_ptr<HttpClient>> create(HttpSettings settings);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The response, whatever its status, or the transport's error text when
    // no complete response head arrived (name resolution, connection, TLS,
    // time-out, a stop request).
    util::Result<HttpResponse> send(const HttpRequest& request);

private:
    struct State;
    explicit HttpClient(std::unique_ptr<State> state);
    std::unique_ptr<State> m_state;
};

// The text of a transfer abandoned on a stop request.
inline constexpr std::string_view kCancelledText = "cancelled";

}  // namespace garmin

#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/temp_dir.h"

namespace support {

// What the fake service answers to one request.
struct Reply {
    enum class Body {
        Whole,      // `body` with its length
        Truncated,  // announces twice the length of `body`, sends `body`, hangs up
        Stream,     // `stream_bytes` zero bytes in 1 MiB chunks without a length
        Slow,       // `body` with its length, 16 bytes at a time, `pause` apart
    };
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    Body kind = Body::Whole;
    std::uint64_t stream_bytes = 0;
    std::chrono::milliseconds pause{0};
};

struct Received {
    std::string method;
    std::string path;
    std::map<std::string, std::string> query;
    std::string authorization;
    std::string accept;
};

// Plays the Garmin personal API on 127.0.0.1 over HTTPS, with a certificate
// from a throw-away authority whose PEM file lies in a temporary folder.
// Each endpoint answers from its script, on the server's threads.
class FakeGarminServer {
public:
    struct Script {
        std::function<Reply(const Received&)> token;
        std::function<Reply(const Received&, std::uint64_t start)> list;
        std::function<Reply(const Received&, std::uint64_t activity_id)> download;
    };

    // A token "test-token", an empty list and no files.
    static Script default_script();

    explicit FakeGarminServer(Script script = default_script());
    ~FakeGarminServer();
    FakeGarminServer(const FakeGarminServer&) = delete;
    FakeGarminServer& operator=(const FakeGarminServer&) = delete;

    // "https://127.0.0.1:<port>"
    std::string base() const;
    const std::string& authority_file() const { return m_authority_file; }
    std::vector<Received> requests() const;
    // Bytes of Stream bodies the client took before it stopped reading.
    std::uint64_t streamed_bytes() const { return m_streamed; }

private:
    struct Impl;
    TempDir m_folder;
    std::string m_authority_file;
    std::unique_ptr<Impl> m_impl;
    int m_port = 0;
    std::thread m_thread;
    std::atomic<std::uint64_t> m_streamed{0};
    mutable std::mutex m_mutex;
    std::vector<Received> m_requests;
};

// A JSON list page of entries as the service writes them.
struct ListedActivity {
    std::uint64_t id = 0;
    std::string type_key = "running";
    std::string start = "2025-05-14 07:12:00";
};
std::string activity_list_json(const std::vector<ListedActivity>& activities);

// Bytes that only start like a FIT file: a 14-byte header with ".FIT" at
// 8..11, then `content`.
std::string fake_fit_file(const std::string& content);

// A real FIT activity of one session, `seconds` long at 3 m/s, that the
// program's FIT reader accepts; files of different lengths differ.
std::string activity_fit_file(std::uint32_t seconds);

// A ZIP archive of the given entries (name, bytes), deflated; with
// `symbolic_links` each entry is marked as a Unix link to its bytes.
std::string zip_archive(const std::vector<std::pair<std::string, std::string>>& entries, bool symbolic_links = false);
// A ZIP archive whose one entry "bomb.fit" inflates to `size` zero bytes.
std::string zip_bomb(std::uint64_t size);

}  // namespace support

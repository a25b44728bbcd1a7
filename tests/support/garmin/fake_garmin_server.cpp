#include "support/garmin/fake_garmin_server.h"

#include <sys/stat.h>

#include <csignal>
#include <cstring>
#include <stdexcept>

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <zip.h>

#include "fit/fit_writer.h"
#include "support/garmin/test_certificates.h"
#include "support/temp_dir.h"

namespace support {
namespace {

constexpr std::size_t kChunk = 1 << 20;
constexpr std::size_t kSlowPiece = 16;

Received received_of(const httplib::Request& request) {
    Received received;
    received.method = request.method;
    received.path = request.path;
    for (const auto& [name, value] : request.params) received.query.emplace(name, value);
    received.authorization = request.get_header_value("Authorization");
    received.accept = request.get_header_value("Accept");
    return received;
}

Reply not_found() { return Reply{404, "no such thing", {}, Reply::Body::Whole, 0}; }

// The bytes `size` zeros, produced as libzip reads them.
struct Zeros {
    std::uint64_t size = 0;
    std::uint64_t offset = 0;
};

zip_int64_t zeros_source(void* user, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    auto* zeros = static_cast<Zeros*>(user);
    switch (command) {
        case ZIP_SOURCE_OPEN: zeros->offset = 0; return 0;
        case ZIP_SOURCE_READ: {
            const std::uint64_t n = std::min<std::uint64_t>(length, zeros->size - zeros->offset);
            std::memset(data, 0, n);
            zeros->offset += n;
            return static_cast<zip_int64_t>(n);
        }
        case ZIP_SOURCE_CLOSE: return 0;
        case ZIP_SOURCE_STAT: {
            auto* stat = static_cast<zip_stat_t*>(data);
            zip_stat_init(stat);
            stat->size = zeros->size;
            stat->valid |= ZIP_STAT_SIZE;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR: {
            std::memset(data, 0, std::min<std::size_t>(length, 2 * sizeof(int)));
            return 2 * sizeof(int);
        }
        case ZIP_SOURCE_FREE: delete zeros; return 0;
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        default: return -1;
    }
}

// Builds an archive in memory: `add` puts the entries in.
template <class Add>
std::string build_archive(Add&& add) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) throw std::runtime_error("zip_source_buffer_create failed");
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) throw std::runtime_error("zip_open_from_source failed");
    add(archive);
    if (zip_close(archive) != 0) throw std::runtime_error(std::string("zip_close failed: ") + zip_strerror(archive));
    std::string bytes;
    zip_source_open(buffer);
    zip_source_seek(buffer, 0, SEEK_END);
    bytes.resize(static_cast<std::size_t>(zip_source_tell(buffer)));
    zip_source_seek(buffer, 0, SEEK_SET);
    zip_source_read(buffer, bytes.data(), bytes.size());
    zip_source_close(buffer);
    zip_source_free(buffer);
    zip_error_fini(&error);
    return bytes;
}

}  // namespace

struct FakeGarminServer::Impl {
    explicit Impl(const TestCertificates& certificates)
        : server(certificates.server_certificate.get(), certificates.server_key.get()) {}
    httplib::SSLServer server;
    Script script;
};

FakeGarminServer::Script FakeGarminServer::default_script() {
    Script script;
    script.token = [](const Received&) { return Reply{200, "test-token", {}, Reply::Body::Whole, 0}; };
    script.list = [](const Received&, std::uint64_t) { return Reply{200, "[]", {}, Reply::Body::Whole, 0}; };
    script.download = [](const Received&, std::uint64_t) { return not_found(); };
    return script;
}

FakeGarminServer::FakeGarminServer(Script script) {
    // A client that hangs up mid-body must not end the test process.
    std::signal(SIGPIPE, SIG_IGN);
    const TestCertificates certificates = make_test_certificates();
    m_authority_file = m_folder.file("authority.pem");
    write_text(m_authority_file, certificates.authority_pem);

    m_impl = std::make_unique<Impl>(certificates);
    m_impl->script = std::move(script);
    auto& server = m_impl->server;
    if (!server.is_valid()) throw std::runtime_error("the test server's TLS setup failed");
    // One TLS connection serves a whole test, as it would with the real service.
    server.set_keep_alive_max_count(100000);

    const auto answer = [this](const httplib::Request& request, httplib::Response& response, auto&& choose) {
        Received received = received_of(request);
        {
            std::lock_guard lock(m_mutex);
            m_requests.push_back(received);
        }
        const Reply reply = choose(received);
        response.status = reply.status;
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
        switch (reply.kind) {
            case Reply::Body::Whole: response.set_content(reply.body, "application/octet-stream"); break;
            case Reply::Body::Truncated:
                response.set_content_provider(
                    reply.body.size() * 2, "application/octet-stream",
                    [body = reply.body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                        if (offset >= body.size()) return false;
                        sink.write(body.data() + offset, body.size() - offset);
                        return true;
                    });
                break;
            case Reply::Body::Slow:
                response.set_content_provider(
                    reply.body.size(), "application/octet-stream",
                    [body = reply.body, pause = reply.pause](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                        std::this_thread::sleep_for(pause);
                        const std::size_t n = std::min<std::size_t>(kSlowPiece, body.size() - offset);
                        return sink.is_writable() && sink.write(body.data() + offset, n);
                    });
                break;
            case Reply::Body::Stream:
                response.set_chunked_content_provider(
                    "application/octet-stream",
                    [this, total = reply.stream_bytes](std::size_t offset, httplib::DataSink& sink) {
                        if (offset >= total) {
                            sink.done();
                            return true;
                        }
                        static const std::string zeros(kChunk, '\0');
                        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, total - offset));
                        if (!sink.write(zeros.data(), n)) return false;
                        m_streamed += n;
                        return true;
                    });
                break;
        }
    };
    server.Post("/personalapitoken-service/personal-api/personal-api-key/token",
                [this, answer](const httplib::Request& request, httplib::Response& response) {
                    answer(request, response, [this](const Received& r) { return m_impl->script.token(r); });
                });
    server.Get("/activitylist-service/activities/search/activities",
               [this, answer](const httplib::Request& request, httplib::Response& response) {
                   answer(request, response, [this](const Received& r) {
                       const auto start = r.query.find("start");
                       return m_impl->script.list(r, start == r.query.end() ? 0 : std::stoull(start->second));
                   });
               });
    server.Get(R"(/download-service/files/activity/(\d+))",
               [this, answer](const httplib::Request& request, httplib::Response& response) {
                   const std::uint64_t id = std::stoull(request.matches[1].str());
                   answer(request, response, [this, id](const Received& r) { return m_impl->script.download(r, id); });
               });
    m_port = server.bind_to_any_port("127.0.0.1");
    if (m_port <= 0) throw std::runtime_error("the test server could not bind to 127.0.0.1");
    m_thread = std::thread([&server] { server.listen_after_bind(); });
    // stop() does nothing to a server that has not started accepting.
    for (int i = 0; i < 1000 && !server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

FakeGarminServer::~FakeGarminServer() {
    m_impl->server.stop();
    if (m_thread.joinable()) m_thread.join();
}

std::string FakeGarminServer::base() const { return "https://127.0.0.1:" + std::to_string(m_port); }

std::vector<Received> FakeGarminServer::requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::string activity_list_json(const std::vector<ListedActivity>& activities) {
    nlohmann::json page = nlohmann::json::array();
    for (const ListedActivity& activity : activities)
        page.push_back({{"activityId", activity.id},
                        {"activityName", "Morning Run"},
                        {"startTimeLocal", activity.start},
                        {"activityType", {{"typeKey", activity.type_key}, {"typeId", 1}}},
                        {"distance", 10000.0}});
    return page.dump();
}

std::string fake_fit_file(const std::string& content) {
    std::string header("\x0e\x20\x00\x00\x00\x00\x00\x00.FIT\x00\x00", 14);
    return header + content;
}

std::string activity_fit_file(std::uint32_t seconds) {
    // Session fields as the FIT profile numbers them; times in ms, distances in cm.
    constexpr std::uint8_t kTotalTimerTime = 8;
    constexpr std::uint8_t kTotalDistance = 9;
    fit::FitWriter writer;
    writer.define(0, fit::kSessionMessage,
                  {{kTotalTimerTime, 4, fit::BaseType::Uint32}, {kTotalDistance, 4, fit::BaseType::Uint32}});
    writer.write_data(0, {fit::encode_u32(seconds * 1000), fit::encode_u32(seconds * 300)});
    return std::move(writer).finish();
}

std::string zip_archive(const std::vector<std::pair<std::string, std::string>>& entries, bool symbolic_links) {
    return build_archive([&](zip_t* archive) {
        for (const auto& [name, bytes] : entries) {
            zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
            const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
            if (symbolic_links)
                zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                                 static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
        }
    });
}

std::string zip_bomb(std::uint64_t size) {
    return build_archive([&](zip_t* archive) {
        zip_source_t* source = zip_source_function(archive, &zeros_source, new Zeros{size, 0});
        const zip_int64_t index = zip_file_add(archive, "bomb.fit", source, 0);
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
    });
}

}  // namespace support

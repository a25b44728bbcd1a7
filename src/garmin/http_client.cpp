/*
 * Sends HTTPS requests through libcurl, one at a time, and returns the status, the headers and
 * either the body or the reason it is missing. HttpClient::create opens the libraries, reads the
 * extra certificates and makes the two curl handles that every send reuses, so sends on one client
 * must not overlap. During a send, curl calls on_header and on_body, which fill a Transfer on the
 * stack; afterwards send weighs that Transfer against curl's result. Without a complete response
 * head the whole call fails, while trouble with a successful response's body is reported inside
 * the response.
 */
#include "garmin/http_client.h"

#include <algorithm>
#include <cctype>

#include "garmin/libraries.h"
#include "io/files.h"
#include "util/text.h"

namespace garmin {
namespace {

constexpr long kMaxRedirects = 5;
// Enough for any real response; a server that sends more is not listened to.
constexpr std::size_t kMaxHeaders = 200;

// Certificates exist only once OpenSSL has been opened.
const OpenSslFunctions& openssl() { return openssl_functions().value(); }

// Looks the function up at each call instead of storing it, which keeps the deleter without state.
struct CertificateFree {
    void operator()(X509* certificate) const { openssl().x509_free(certificate); }
};
using Certificates = std::vector<std::unique_ptr<X509, CertificateFree>>;

util::Result<Certificates> read_certificates(const std::string& path) {
    const auto bytes = io::read_file(path, io::FileKind::CertificateBundle);
    const std::string prefix = "Could not read the certificate bundle " + path + ": ";
    if (!bytes) return util::fail(prefix + bytes.message());
    const OpenSslFunctions& ssl = openssl();
    // The BIO reads from bytes without copying them, so bytes must outlive it; being declared
    // earlier, it is destroyed later.
    std::unique_ptr<BIO, decltype(ssl.bio_free)> bio(
        ssl.bio_new_mem_buf(bytes->data(), static_cast<int>(bytes->size())), ssl.bio_free);
    if (!bio || bytes->size() > static_cast<std::size_t>(INT32_MAX)) return util::fail(prefix + "too large");
    Certificates certificates;
    // Each call hands over one certificate, which the list then owns; null ends the loop.
    while (X509* certificate = ssl.pem_read_bio_x509(bio.get(), nullptr, nullptr, nullptr))
        certificates.emplace_back(certificate);
    ssl.err_clear_error();  // the end of the bundle reads as an error
    if (certificates.empty()) return util::fail(prefix + "it holds no PEM certificate");
    return certificates;
}

// Adds the extra certificates to the trust store curl has already filled
// with the system's, so they extend the trust rather than replace it.
CURLcode add_certificates(CURL*, void* ssl_context, void* user) {
    const auto& certificates = *static_cast<const Certificates*>(user);
    const OpenSslFunctions& ssl = openssl();
    X509_STORE* store = ssl.ssl_ctx_get_cert_store(static_cast<SSL_CTX*>(ssl_context));
    // The store takes its own reference, so the list keeps its certificates and can serve the next
    // connection as well.
    for (const auto& certificate : certificates) ssl.x509_store_add_cert(store, certificate.get());
    ssl.err_clear_error();  // a certificate already in the store is not a failure
    return CURLE_OK;
}

// What one exchange has received so far.
struct Transfer {
    std::size_t body_limit = 0;
    long status = 0;
    // Set by the blank line that ends a final head. While it is false, send returns an error
    // instead of a response.
    bool head_complete = false;
    NameValues headers;
    std::string body;
    // Tells a stop made by on_body from a real failure; curl reports only a write error for it.
    bool body_too_large = false;
    bool body_not_wanted = false;

    bool successful() const { return status >= 200 && status <= 299; }
    bool redirected() const { return status >= 300 && status <= 399; }
};

std::string lower_ascii(std::string_view text) {
    std::string lower(text);
    // tolower is undefined for most negative values, so each byte is taken as unsigned char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// "HTTP/1.1 404 Not Found" gives 4 * 100 + 0 * 10 + 4 = 404. A line without three digits after the
// first blank gives 0, which on_header never takes as a complete head.
long status_of(std::string_view status_line) {
    const auto blank = status_line.find(' ');
    if (blank == std::string_view::npos) return 0;
    const std::string_view code = util::trim(status_line.substr(blank + 1)).substr(0, 3);
    if (code.size() != 3 || !std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return (code[0] - '0') * 100 + (code[1] - '0') * 10 + (code[2] - '0');
}

// Each response head starts again: a redirect's or an interim (1xx) head is
// followed by the next one, and only the last counts.
std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::string_view line(data, size * count);
    const std::string_view text = util::trim(line);
    if (line.starts_with("HTTP/")) {
        transfer.status = status_of(text);
        transfer.headers.clear();
        transfer.head_complete = false;
    } else if (text.empty()) {
        // After an interim head such as 100 the final one is still to come, so the head stays
        // incomplete.
        transfer.head_complete = transfer.status >= 200;
    } else if (const auto colon = text.find(':');
               colon != std::string_view::npos && transfer.headers.size() < kMaxHeaders) {
        // Split at the first colon, so a value such as a URL keeps its own. Lower-case names let
        // HttpResponse::header compare exactly; repeated names stay separate entries in order of
        // arrival.
        transfer.headers.emplace_back(lower_ascii(util::trim(text.substr(0, colon))),
                                      std::string(util::trim(text.substr(colon + 1))));
    }
    // Any other count would make curl abort the transfer, so ignored lines are reported as taken
    // too.
    return size * count;
}

std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t length = size * count;
    if (transfer.redirected()) return length;  // a redirect's own text; the target follows
    if (!transfer.successful()) {
        // Only the status of a failed request matters: stop receiving.
        transfer.body_not_wanted = true;
        return 0;
    }
    // Compares with the room left, which cannot wrap because the body never grows past the limit.
    // With a limit of 100 and 90 bytes held, 10 more are taken and 11 are refused.
    if (length > transfer.body_limit - transfer.body.size()) {
        transfer.body_too_large = true;
        return 0;
    }
    transfer.body.append(data, length);
    return length;
}

// libcurl's own text names the cause where it has one. A header line past
// its 100 KB limit comes back as a bare out-of-memory code, which would
// send the user looking for the wrong problem.
std::string failure_text(const CurlFunctions& curl, CURLcode result, const char* error_text, const Transfer& transfer) {
    if (error_text[0] != '\0') return error_text;
    // A known status with an unfinished head means the failure came among the header lines.
    if (result == CURLE_OUT_OF_MEMORY && transfer.status != 0 && !transfer.head_complete)
        return "a response header is larger than the 100 KB libcurl accepts";
    return curl.easy_strerror(result);
}

bool holds_line_break(const NameValues& pairs) {
    const auto breaks = [](const std::string& text) {
        // The explicit length keeps the NUL in the set; a view made from the plain literal would
        // end before it.
        return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos;
    };
    return std::any_of(pairs.begin(), pairs.end(),
                       [&](const auto& pair) { return breaks(pair.first) || breaks(pair.second); });
}

}  // namespace

std::optional<std::string> HttpResponse::header(std::string_view name) const {
    // The name must be given in lower case, as on_header stores it; of repeated headers the first
    // wins.
    for (const auto& [key, value] : headers)
        if (key == name) return value;
    return std::nullopt;
}

struct HttpClient::State {
    explicit State(const CurlFunctions& functions) : curl(functions) {}
    const CurlFunctions& curl;
    HttpSettings settings;
    Certificates certificates;
    CURL* easy = nullptr;
    CURLM* multi = nullptr;

    // Runs before the members are destroyed, so the certificates outlive both handles. The null
    // checks cover a create that failed before it had both.
    ~State() {
        if (multi) curl.multi_cleanup(multi);
        if (easy) curl.easy_cleanup(easy);
    }
};

util::Result<std::unique_ptr<HttpClient>> HttpClient::create(HttpSettings settings) {
    const auto& curl = curl_functions();
    if (!curl) return curl.error();
    auto state = std::make_unique<State>(*curl);
    if (settings.extra_ca_file) {
        // Has to come before read_certificates, because openssl() takes the value without checking
        // for an error.
        if (const auto& ssl = openssl_functions(); !ssl) return ssl.error();
        auto certificates = read_certificates(*settings.extra_ca_file);
        if (!certificates) return certificates.error();
        state->certificates = std::move(*certificates);
    }
    state->settings = std::move(settings);
    state->easy = curl->easy_init();
    state->multi = curl->multi_init();
    // State already owns whichever handle was made and releases it on this return.
    if (!state->easy || !state->multi) return util::fail("could not set up the HTTP client");
    return std::unique_ptr<HttpClient>(new HttpClient(std::move(state)));
}

HttpClient::HttpClient(std::unique_ptr<State> state) : m_state(std::move(state)) {}
// Defined here because deleting m_state needs the complete State.
HttpClient::~HttpClient() = default;

util::Result<HttpResponse> HttpClient::send(const HttpRequest& request) {
    // A line break in a value would start another header line, and a NUL would cut the line short
    // at c_str() below.
    if (holds_line_break(request.headers)) return util::fail("a request header holds a line break");
    State& state = *m_state;
    const CurlFunctions& curl = state.curl;
    CURL* easy = state.easy;
    // Options start afresh for every request; the open connection stays.
    curl.easy_reset(easy);

    std::string url = request.url;
    for (std::size_t i = 0; i < request.query.size(); ++i) {
        const auto& [name, value] = request.query[i];
        char* escaped_name = curl.easy_escape(easy, name.data(), static_cast<int>(name.size()));
        char* escaped_value = curl.easy_escape(easy, value.data(), static_cast<int>(value.size()));
        // The pairs start=99 and limit=99 append "?start=99&limit=99". Escaping keeps an & or =
        // inside a value from splitting the query. As the first pair brings the question mark,
        // request.url must not hold a query already.
        url += (i == 0 ? "?" : "&") + std::string(escaped_name ? escaped_name : "") + "=" +
               std::string(escaped_value ? escaped_value : "");
        curl.free(escaped_name);
        curl.free(escaped_value);
    }

    curl_slist* header_list = nullptr;
    for (const auto& [name, value] : request.headers) {
        std::string line = name;
        line.append(": ").append(value);
        // slist_append copies the text, so line may go after each pass.
        header_list = curl.slist_append(header_list, line.c_str());
    }
    // curl keeps only the pointer to the list, so it has to live until the transfer is over.
    std::unique_ptr<curl_slist, decltype(curl.slist_free_all)> headers(header_list, curl.slist_free_all);

    Transfer transfer;
    transfer.body_limit = state.settings.body_limit;
    char error_text[CURL_ERROR_SIZE] = {};

    curl.easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    // Without this limit a redirect to plain http would be followed and the request repeated
    // unencrypted.
    curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    // easy_setopt is variadic and reads numeric options as long, hence the suffixes and casts.
    curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl.easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 makes curl match the certificate against the host name; the option above checks the
    // certificate chain.
    curl.easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl.easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    // Limits the whole transfer, redirects included, not the wait for each piece of data.
    curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                     static_cast<long>(std::chrono::milliseconds(state.settings.timeout).count()));
    // Keeps curl from using signals for timeouts, which would not suit a program with several
    // threads.
    curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(easy, CURLOPT_USERAGENT, "pacewright/" PACEWRIGHT_VERSION);
    curl.easy_setopt(easy, CURLOPT_ERRORBUFFER, error_text);
    curl.easy_setopt(easy, CURLOPT_HEADERFUNCTION, &on_header);
    curl.easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
    curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &on_body);
    curl.easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl.easy_setopt(easy, CURLOPT_HTTPHEADER, headers.get());
    if (!state.certificates.empty()) {
        // curl calls this for each new TLS connection, before the handshake.
        curl.easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &add_certificates);
        curl.easy_setopt(easy, CURLOPT_SSL_CTX_DATA, &state.certificates);
    }
    if (request.method == HttpRequest::Method::Post) {
        curl.easy_setopt(easy, CURLOPT_POST, 1L);
        // Without a body set here, curl would ask its read callback for one, which by default
        // reads standard input.
        curl.easy_setopt(easy, CURLOPT_POSTFIELDS, "");
        curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE, 0L);
    }

    // The multi interface waits in curl_multi_poll, which a stop request
    // interrupts at once; the easy interface would only notice it between
    // its own waits.
    CURLM* multi = state.multi;
    curl.multi_add_handle(multi, easy);
    // multi_wakeup may be called from another thread while this one polls. If the stop came
    // earlier, the callback runs right here and the loop's first check ends the request. Its
    // destructor waits for a callback still running, so none is left using the handle after send
    // returns.
    const std::stop_callback wake(state.settings.stop, [&curl, multi] { curl.multi_wakeup(multi); });
    CURLcode result = CURLE_OK;
    bool cancelled = false;
    int running = 1;
    while (running > 0) {
        // Checked before each step, so a request stopped beforehand is never started.
        if (state.settings.stop.stop_requested()) {
            cancelled = true;
            break;
        }
        if (const CURLMcode code = curl.multi_perform(multi, &running); code != CURLM_OK) {
            curl.multi_remove_handle(multi, easy);
            return util::fail(curl.multi_strerror(code));
        }
        // Returns early on socket activity or a wakeup, after a second at the latest. A wakeup
        // that arrives between the check above and this call is remembered and ends the wait at
        // once.
        if (running > 0) curl.multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    int left = 0;
    // multi_perform reports only trouble with the multi handle; the outcome of the transfer itself
    // comes as a message, which must be read before the easy handle is removed.
    while (CURLMsg* message = curl.multi_info_read(multi, &left))
        if (message->msg == CURLMSG_DONE && message->easy_handle == easy) result = message->data.result;
    // Frees the easy handle for the next send, while the multi handle keeps the open connection
    // for reuse.
    curl.multi_remove_handle(multi, easy);

    // Comes first, since a stopped transfer has no result of its own and would otherwise read as a
    // missing head.
    if (cancelled) return util::fail(std::string(kCancelledText));
    const std::string failure = failure_text(curl, result, error_text, transfer);
    if (!transfer.head_complete) return util::fail(result == CURLE_OK ? "no response head arrived" : failure);
    // A redirect curl refused to follow (to another scheme, or one too many)
    // leaves the redirect's head as the last one; its status would hide why.
    if (result != CURLE_OK && transfer.redirected()) return util::fail("a redirect was not followed: " + failure);

    HttpResponse response;
    response.status = transfer.status;
    response.headers = std::move(transfer.headers);
    // Another status is still a response, for the caller to judge. Tested before curl's result,
    // because on_body cuts such a body off and curl then reports a write error.
    if (!transfer.successful()) return response;
    // Tested before the result for the same reason: the write error would hide that the limit was
    // passed.
    if (transfer.body_too_large)
        response.body = util::fail("the body is larger than " + std::to_string(transfer.body_limit) + " bytes");
    else if (result != CURLE_OK)
        response.body = util::fail(failure);
    else
        response.body = std::move(transfer.body);
    return response;
}

}  // namespace garmin

/*
 * Opens libcurl, OpenSSL and libzip at run time and fills one table of function pointers for each.
 * The openers follow one path: open the library, bind each symbol into a zeroed table, ask for the
 * status, then return the table or the error. The public functions keep each opener's result in a
 * local static, so callers share one outcome, good or bad, until the program ends.
 */
#include "garmin/libraries.h"

#include "util/shared_library.h"

namespace garmin {
namespace {

// The library object is local while the returned pointers live on, so the table depends on the
// library staying loaded after that object is gone.
util::Result<CurlFunctions> open_curl() {
    auto library = util::SharedLibrary::open(PACEWRIGHT_CURL_SONAME);
    if (!library) return library.error();
    CurlFunctions f{};
    decltype(&::curl_global_init) global_init = nullptr;
    library->bind(global_init, "curl_global_init");
    library->bind(f.easy_init, "curl_easy_init");
    library->bind(f.easy_cleanup, "curl_easy_cleanup");
    library->bind(f.easy_reset, "curl_easy_reset");
    library->bind(f.easy_setopt, "curl_easy_setopt");
    library->bind(f.easy_escape, "curl_easy_escape");
    library->bind(f.easy_strerror, "curl_easy_strerror");
    library->bind(f.free, "curl_free");
    library->bind(f.slist_append, "curl_slist_append");
    library->bind(f.slist_free_all, "curl_slist_free_all");
    library->bind(f.multi_init, "curl_multi_init");
    library->bind(f.multi_cleanup, "curl_multi_cleanup");
    library->bind(f.multi_add_handle, "curl_multi_add_handle");
    library->bind(f.multi_remove_handle, "curl_multi_remove_handle");
    library->bind(f.multi_perform, "curl_multi_perform");
    library->bind(f.multi_poll, "curl_multi_poll");
    library->bind(f.multi_wakeup, "curl_multi_wakeup");
    library->bind(f.multi_info_read, "curl_multi_info_read");
    library->bind(f.multi_strerror, "curl_multi_strerror");
    // One check after the last bind covers them all. It must come before the call below, because
    // global_init starts out null.
    if (auto status = library->status(); !status) return status.error();
    // Done before the table is handed out, so no handle can be made through it earlier; on failure
    // the caller gets an error and no table.
    if (const CURLcode code = global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK)
        return util::fail(std::string("could not set up libcurl: ") + f.easy_strerror(code));
    return f;
}

// libcurl has loaded OpenSSL already; opening it again finds that copy, the
// one whose trust store the certificates go into.
util::Result<OpenSslFunctions> open_openssl() {
    auto ssl = util::SharedLibrary::open(PACEWRIGHT_SSL_SONAME);
    if (!ssl) return ssl.error();
    auto crypto = util::SharedLibrary::open(PACEWRIGHT_CRYPTO_SONAME);
    if (!crypto) return crypto.error();
    OpenSslFunctions f{};
    ssl->bind(f.ssl_ctx_get_cert_store, "SSL_CTX_get_cert_store");
    crypto->bind(f.x509_store_add_cert, "X509_STORE_add_cert");
    crypto->bind(f.x509_free, "X509_free");
    crypto->bind(f.bio_new_mem_buf, "BIO_new_mem_buf");
    crypto->bind(f.bio_free, "BIO_free");
    crypto->bind(f.pem_read_bio_x509, "PEM_read_bio_X509");
    crypto->bind(f.err_clear_error, "ERR_clear_error");
    // The binds were split over two library objects, so both are asked before the table is
    // returned.
    if (auto status = ssl->status(); !status) return status.error();
    if (auto status = crypto->status(); !status) return status.error();
    return f;
}

util::Result<ZipFunctions> open_zip() {
    auto library = util::SharedLibrary::open(PACEWRIGHT_ZIP_SONAME);
    if (!library) return library.error();
    ZipFunctions f{};
    library->bind(f.error_init, "zip_error_init");
    library->bind(f.error_fini, "zip_error_fini");
    library->bind(f.error_strerror, "zip_error_strerror");
    library->bind(f.source_buffer_create, "zip_source_buffer_create");
    library->bind(f.source_free, "zip_source_free");
    library->bind(f.open_from_source, "zip_open_from_source");
    library->bind(f.discard, "zip_discard");
    library->bind(f.strerror, "zip_strerror");
    library->bind(f.get_num_entries, "zip_get_num_entries");
    library->bind(f.get_name, "zip_get_name");
    library->bind(f.fopen_index, "zip_fopen_index");
    library->bind(f.fread, "zip_fread");
    library->bind(f.fclose, "zip_fclose");
    library->bind(f.file_strerror, "zip_file_strerror");
    if (auto status = library->status(); !status) return status.error();
    return f;
}

}  // namespace

// C++ initialises a local static once even when several threads arrive together, so
// curl_global_init is not run twice.
const util::Result<CurlFunctions>& curl_functions() {
    static const util::Result<CurlFunctions> functions = open_curl();
    return functions;
}

// Nothing here opens libcurl first; a caller that needs the copy curl uses has to call
// curl_functions() before this.
const util::Result<OpenSslFunctions>& openssl_functions() {
    static const util::Result<OpenSslFunctions> functions = open_openssl();
    return functions;
}

// The ZIP code reads this result again with value() when it closes archives and entries, which
// relies on a success being kept.
const util::Result<ZipFunctions>& zip_functions() {
    static const util::Result<ZipFunctions> functions = open_zip();
    return functions;
}

}  // namespace garmin

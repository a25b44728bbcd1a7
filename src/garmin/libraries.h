#pragma once

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <zip.h>

#include "util/result.h"

namespace garmin {

// The functions of the libraries only Garmin downloads use: HTTPS (libcurl
// and the OpenSSL it runs on) and ZIP archives. They are opened on first
// use instead of linked, because the three and the thirty-odd libraries
// they pull in would otherwise be loaded at every start of the program,
// before its first window. Each is opened once; a failure to open it is
// kept and reported to every caller.

struct CurlFunctions {
    decltype(&::curl_easy_init) easy_init;
    decltype(&::curl_easy_cleanup) easy_cleanup;
    decltype(&::curl_easy_reset) easy_reset;
    decltype(&::curl_easy_setopt) easy_setopt;
    decltype(&::curl_easy_escape) easy_escape;
    decltype(&::curl_easy_strerror) easy_strerror;
    decltype(&::curl_free) free;
    decltype(&::curl_slist_append) slist_append;
    decltype(&::curl_slist_free_all) slist_free_all;
    decltype(&::curl_multi_init) multi_init;
    decltype(&::curl_multi_cleanup) multi_cleanup;
    decltype(&::curl_multi_add_handle) multi_add_handle;
    decltype(&::curl_multi_remove_handle) multi_remove_handle;
    decltype(&::curl_multi_perform) multi_perform;
    decltype(&::curl_multi_poll) multi_poll;
    decltype(&::curl_multi_wakeup) multi_wakeup;
    decltype(&::curl_multi_info_read) multi_info_read;
    decltype(&::curl_multi_strerror) multi_strerror;
};
// Also initialises libcurl, once.
const util::Result<CurlFunctions>& curl_functions();

// What adding certificates to curl's trust store takes.
struct OpenSslFunctions {
    decltype(&::SSL_CTX_get_cert_store) ssl_ctx_get_cert_store;
    decltype(&::X509_STORE_add_cert) x509_store_add_cert;
    decltype(&::X509_free) x509_free;
    decltype(&::BIO_new_mem_buf) bio_new_mem_buf;
    decltype(&::BIO_free) bio_free;
    decltype(&::PEM_read_bio_X509) pem_read_bio_x509;
    decltype(&::ERR_clear_error) err_clear_error;
};
const util::Result<OpenSslFunctions>& openssl_functions();

struct ZipFunctions {
    decltype(&::zip_error_init) error_init;
    decltype(&::zip_error_fini) error_fini;
    decltype(&::zip_error_strerror) error_strerror;
    decltype(&::zip_source_buffer_create) source_buffer_create;
    decltype(&::zip_source_free) source_free;
    decltype(&::zip_open_from_source) open_from_source;
    decltype(&::zip_discard) discard;
    decltype(&::zip_strerror) strerror;
    decltype(&::zip_get_num_entries) get_num_entries;
    decltype(&::zip_get_name) get_name;
    decltype(&::zip_fopen_index) fopen_index;
    decltype(&::zip_fread) fread;
    decltype(&::zip_fclose) fclose;
    decltype(&::zip_file_strerror) file_strerror;
};
const util::Result<ZipFunctions>& zip_functions();

}  // namespace garmin

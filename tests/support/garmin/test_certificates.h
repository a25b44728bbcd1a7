#pragma once

#include <memory>
#include <string>

#include <openssl/evp.h>
#include <openssl/x509.h>

namespace support {

struct X509Free {
    void operator()(X509* certificate) const { X509_free(certificate); }
};
struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};

// A throw-away certificate authority, made fresh for each test server, and
// a server certificate it signed for 127.0.0.1 and localhost. Only the
// authority's certificate leaves the process, as PEM text.
struct TestCertificates {
    std::string authority_pem;
    std::unique_ptr<X509, X509Free> server_certificate;
    std::unique_ptr<EVP_PKEY, KeyFree> server_key;
};

TestCertificates make_test_certificates();

}  // namespace support

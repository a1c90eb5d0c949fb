// The test's certificate authority and HTTPS server, on OpenSSL and plain sockets.
#include "https_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <csignal>
#include <fstream>
#include <stdexcept>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

namespace flows_test {

namespace {

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertFree {
    void operator()(X509* cert) const { X509_free(cert); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

void check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("OpenSSL: ") + what);
}

Key new_key() {
    Key key(EVP_EC_gen("P-256"));
    check(key != nullptr, "key generation");
    return key;
}

void add_extension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    check(extension != nullptr, "extension");
    X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
}

Cert new_certificate(EVP_PKEY* key, const std::string& common_name, long serial) {
    Cert cert(X509_new());
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 86400);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(common_name.c_str()), -1, -1, 0);
    return cert;
}

std::string pem_of(X509* cert) {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, cert);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    std::string text(data, static_cast<std::size_t>(size));
    BIO_free(bio);
    return text;
}

std::string pem_of(EVP_PKEY* key) {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    std::string text(data, static_cast<std::size_t>(size));
    BIO_free(bio);
    return text;
}

int listening_socket(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    check(fd >= 0, "socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    check(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0, "bind");
    check(::listen(fd, 8) == 0, "listen");
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void write_all(SSL* ssl, const std::string& text) { SSL_write(ssl, text.data(), static_cast<int>(text.size())); }

// Waits up to `milliseconds` for the client to speak; it says nothing more after its request, so
// anything readable is its leaving.
bool client_gone(SSL* ssl, int socket, int milliseconds) {
    pollfd waiting{socket, POLLIN, 0};
    if (::poll(&waiting, 1, milliseconds) <= 0) return false;
    char buffer[256];
    return SSL_read(ssl, buffer, sizeof buffer) <= 0;
}

std::string reason_of(int status) {
    switch (status) {
        case 200: return "OK";
        case 204: return "No Content";
        case 302: return "Found";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

// Writes `text` one byte at a time, 0.1 s apart, over and over, until the client goes away or the
// server stops.
void trickle(SSL* ssl, int socket, const std::string& text, const std::atomic<bool>& stopping) {
    for (std::size_t at = 0; !stopping; at = (at + 1) % text.size()) {
        if (SSL_write(ssl, &text[at], 1) <= 0 || client_gone(ssl, socket, 100)) return;
    }
}

void respond(SSL* ssl, int socket, const Reply& reply, const std::atomic<bool>& stopping) {
    const std::string status_line = "HTTP/1.1 " + std::to_string(reply.status) + " " + reason_of(reply.status) + "\r\n";
    if (reply.pace == Pace::trickled_head) {
        write_all(ssl, status_line);
        return trickle(ssl, socket, "X-Wait: 1\r\n", stopping);
    }
    std::string head = status_line;
    for (const std::string& extra : reply.extra_headers) head += extra + "\r\n";
    const std::string content = reply.status == 204 ? "" : "{\"ok\": true}";
    std::size_t announced = content.size();
    if (reply.pace == Pace::cut_short) announced += 100;
    if (reply.pace == Pace::trickled_body) announced += 1000000;
    head += "Content-Length: " + std::to_string(announced) + "\r\nConnection: close\r\n\r\n";
    write_all(ssl, head + content);
    if (reply.pace == Pace::trickled_body) return trickle(ssl, socket, " ", stopping);
    SSL_shutdown(ssl);
}

}  // namespace

// ---- the authority ----

struct TestAuthority::Keys {
    Key key;
    Cert cert;
};

TestAuthority::TestAuthority(const std::string& name) : keys_(std::make_unique<Keys>()) {
    keys_->key = new_key();
    keys_->cert = new_certificate(keys_->key.get(), name, 1);
    X509_set_issuer_name(keys_->cert.get(), X509_get_subject_name(keys_->cert.get()));
    add_extension(keys_->cert.get(), keys_->cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    add_extension(keys_->cert.get(), keys_->cert.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    add_extension(keys_->cert.get(), keys_->cert.get(), NID_subject_key_identifier, "hash");
    check(X509_sign(keys_->cert.get(), keys_->key.get(), EVP_sha256()) > 0, "sign authority");
}

TestAuthority::~TestAuthority() = default;

Credentials TestAuthority::issue(const std::string& host) const {
    static std::atomic<long> serial{100};
    Key key = new_key();
    Cert cert = new_certificate(key.get(), host, serial++);
    X509_set_issuer_name(cert.get(), X509_get_subject_name(keys_->cert.get()));
    add_extension(cert.get(), keys_->cert.get(), NID_basic_constraints, "critical,CA:FALSE");
    add_extension(cert.get(), keys_->cert.get(), NID_ext_key_usage, "serverAuth");
    add_extension(cert.get(), keys_->cert.get(), NID_subject_alt_name, ("DNS:" + host).c_str());
    add_extension(cert.get(), keys_->cert.get(), NID_authority_key_identifier, "keyid");
    check(X509_sign(cert.get(), keys_->key.get(), EVP_sha256()) > 0, "sign server");
    return {pem_of(cert.get()), pem_of(key.get())};
}

std::filesystem::path TestAuthority::write_certificate(const std::filesystem::path& folder) const {
    static std::atomic<int> count{0};
    const auto path = folder / ("authority-" + std::to_string(count++) + ".pem");
    std::ofstream(path, std::ios::binary) << pem_of(keys_->cert.get());
    return path;
}

// ---- requests ----

std::string ReceivedRequest::header(const std::string& name) const {
    for (const auto& [key, value] : headers)
        if (lower(key) == lower(name)) return value;
    return {};
}

bool ReceivedRequest::has_header(const std::string& name) const {
    for (const auto& [key, value] : headers)
        if (lower(key) == lower(name)) return true;
    return false;
}

// ---- the server ----

struct HttpsServer::Tls {
    SSL_CTX* context = nullptr;
    ~Tls() { SSL_CTX_free(context); }
};

HttpsServer::HttpsServer(const Credentials& credentials, Handler handler)
    : tls_(std::make_unique<Tls>()), handler_(std::move(handler)) {
    tls_->context = SSL_CTX_new(TLS_server_method());
    check(tls_->context != nullptr, "server context");
    BIO* cert_bio = BIO_new_mem_buf(credentials.certificate_pem.data(), static_cast<int>(credentials.certificate_pem.size()));
    X509* cert = PEM_read_bio_X509(cert_bio, nullptr, nullptr, nullptr);
    BIO_free(cert_bio);
    BIO* key_bio = BIO_new_mem_buf(credentials.key_pem.data(), static_cast<int>(credentials.key_pem.size()));
    EVP_PKEY* key = PEM_read_bio_PrivateKey(key_bio, nullptr, nullptr, nullptr);
    BIO_free(key_bio);
    check(cert && key, "read credentials");
    check(SSL_CTX_use_certificate(tls_->context, cert) == 1, "use certificate");
    check(SSL_CTX_use_PrivateKey(tls_->context, key) == 1, "use key");
    X509_free(cert);
    EVP_PKEY_free(key);
    // A client that gives up closes its end; writing to it must fail, not end the test program.
    std::signal(SIGPIPE, SIG_IGN);
    listener_ = listening_socket(port_);
    thread_ = std::thread([this] { serve(); });
}

HttpsServer::~HttpsServer() {
    stopping_ = true;
    thread_.join();
    ::close(listener_);
}

std::vector<ReceivedRequest> HttpsServer::requests() const {
    std::lock_guard lock(lock_);
    return requests_;
}

void HttpsServer::serve() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, 20) <= 0) continue;
        const int socket = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0) continue;
        ++connections_;
        timeval limit{5, 0};
        ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        answer(socket);
        ::close(socket);
    }
}

void HttpsServer::answer(int socket) {
    SSL* ssl = SSL_new(tls_->context);
    SSL_set_fd(ssl, socket);
    if (SSL_accept(ssl) != 1) {  // a client that refused our certificate
        SSL_free(ssl);
        ERR_clear_error();
        return;
    }
    std::string data;
    char buffer[16384];
    std::size_t header_end = std::string::npos;
    std::size_t length = 0;
    while (true) {
        if (header_end == std::string::npos) {
            header_end = data.find("\r\n\r\n");
            if (header_end != std::string::npos) {
                const std::string head = lower(data.substr(0, header_end));
                const auto at = head.find("\r\ncontent-length:");
                if (at != std::string::npos) length = std::stoul(head.substr(at + 17));
            }
        }
        if (header_end != std::string::npos && data.size() >= header_end + 4 + length) break;
        const int got = SSL_read(ssl, buffer, sizeof buffer);
        if (got <= 0) break;
        data.append(buffer, static_cast<std::size_t>(got));
    }
    if (header_end == std::string::npos) {
        SSL_free(ssl);
        return;
    }

    ReceivedRequest request;
    std::size_t line_end = data.find("\r\n");
    const std::string first = data.substr(0, line_end);
    request.method = first.substr(0, first.find(' '));
    request.target = first.substr(first.find(' ') + 1, first.rfind(' ') - first.find(' ') - 1);
    for (std::size_t at = line_end + 2; at < header_end;) {
        const std::size_t end = data.find("\r\n", at);
        const std::string line = data.substr(at, end - at);
        const std::size_t colon = line.find(':');
        std::string value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(' '));
        request.headers.emplace_back(line.substr(0, colon), value);
        at = end + 2;
    }
    request.body = data.substr(header_end + 4, length);
    {
        std::lock_guard lock(lock_);
        requests_.push_back(request);
    }
    const Reply reply = handler_ ? handler_(request) : Reply{};
    if (reply.silent) {
        while (!stopping_ && !client_gone(ssl, socket, 20)) {
        }
    } else {
        respond(ssl, socket, reply, stopping_);
    }
    SSL_free(ssl);
    ERR_clear_error();
}

StopUnlessDoneWithin::StopUnlessDoneWithin(HttpsServer& server, double seconds)
    : thread_([this, &server, seconds] {
          std::unique_lock lock(lock_);
          if (done_changed_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return done_; })) return;
          stopped_ = true;
          server.stop();
      }) {}

StopUnlessDoneWithin::~StopUnlessDoneWithin() {
    {
        std::lock_guard lock(lock_);
        done_ = true;
    }
    done_changed_.notify_all();
    thread_.join();
}

int closed_port() {
    int port = 0;
    const int fd = listening_socket(port);
    ::close(fd);
    return port;
}

MuteListener::MuteListener() { socket_ = listening_socket(port_); }

MuteListener::~MuteListener() { ::close(socket_); }

}  // namespace flows_test

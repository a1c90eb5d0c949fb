// A real HTTPS server on 127.0.0.1 for the webhook tests: a certificate authority and server
// certificates made at test start with OpenSSL, and a server thread that records each request
// and answers it as the test's handler says.
#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace flows_test {

struct Credentials {
    std::string certificate_pem;
    std::string key_pem;
};

// A certificate authority of the test's own.
class TestAuthority {
public:
    explicit TestAuthority(const std::string& name = "Vostrani Test CA");
    ~TestAuthority();
    TestAuthority(const TestAuthority&) = delete;
    TestAuthority& operator=(const TestAuthority&) = delete;

    // A server certificate for `host`, signed by this authority.
    Credentials issue(const std::string& host) const;
    // The authority's certificate as a PEM file, written beside `folder`'s other files.
    std::filesystem::path write_certificate(const std::filesystem::path& folder) const;

private:
    struct Keys;
    std::unique_ptr<Keys> keys_;
};

struct ReceivedRequest {
    std::string method;
    std::string target;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // The value of a header, its name in any letter case; empty when absent.
    std::string header(const std::string& name) const;
    bool has_header(const std::string& name) const;
};

// How the reply goes out after its status line.
enum class Pace {
    whole,          // at once
    cut_short,      // the body ends 100 bytes before its announced length, and the connection closes
    trickled_head,  // header lines, one byte every 0.1 s, never ending
    trickled_body,  // the head, then a long body one byte every 0.1 s; the body never ends
};

struct Reply {
    int status = 204;
    std::vector<std::string> extra_headers;  // such as "Location: https://..."
    bool silent = false;                     // reads the request and never answers
    Pace pace = Pace::whole;                 // a trickle lasts until the client goes away

    static Reply with(int status, Pace pace = Pace::whole) {
        Reply reply;
        reply.status = status;
        reply.pace = pace;
        return reply;
    }
    static Reply never() {
        Reply reply;
        reply.silent = true;
        return reply;
    }
};

class HttpsServer {
public:
    using Handler = std::function<Reply(const ReceivedRequest&)>;

    HttpsServer(const Credentials& credentials, Handler handler = {});
    ~HttpsServer();
    HttpsServer(const HttpsServer&) = delete;
    HttpsServer& operator=(const HttpsServer&) = delete;

    int port() const { return port_; }
    std::vector<ReceivedRequest> requests() const;
    int connections() const { return connections_.load(); }
    // Ends any trickle or silent reply (its connection closes) and takes no further connection.
    void stop() { stopping_ = true; }

private:
    void serve();
    void answer(int socket);

    struct Tls;
    std::unique_ptr<Tls> tls_;
    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> connections_{0};
    mutable std::mutex lock_;
    std::vector<ReceivedRequest> requests_;
    std::thread thread_;
};

// Stops the server unless the scope ends within `seconds`: a client that would wait for a trickle
// forever then fails its test instead of hanging it.
class StopUnlessDoneWithin {
public:
    StopUnlessDoneWithin(HttpsServer& server, double seconds);
    ~StopUnlessDoneWithin();
    StopUnlessDoneWithin(const StopUnlessDoneWithin&) = delete;
    StopUnlessDoneWithin& operator=(const StopUnlessDoneWithin&) = delete;
    bool stopped() const { return stopped_.load(); }

private:
    std::mutex lock_;
    std::condition_variable done_changed_;
    bool done_ = false;
    std::atomic<bool> stopped_{false};
    std::thread thread_;
};

// A port on 127.0.0.1 where nothing listens.
int closed_port();

// Accepts TCP connections (the system does, from its backlog) and never says a word.
class MuteListener {
public:
    MuteListener();
    ~MuteListener();
    MuteListener(const MuteListener&) = delete;
    MuteListener& operator=(const MuteListener&) = delete;
    int port() const { return port_; }

private:
    int socket_ = -1;
    int port_ = 0;
};

}  // namespace flows_test

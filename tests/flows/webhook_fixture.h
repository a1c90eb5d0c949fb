// A flows test whose webhook posts reach a real HTTPS server on 127.0.0.1, through the transport's
// test seam: the test's own certificate authority, the service's host sent to the local port, a
// short network wait.
#pragma once

#include <memory>
#include <string>

#include "flows/webhook_transport.h"
#include "flows_fixture.h"
#include "https_server.h"

namespace flows_test {

class WebhookTest : public FlowTest {
protected:
    static constexpr const char* kToken = "SECRET-token_abc";
    static constexpr const char* kAddress = "https://discord.com/api/webhooks/1234567890/SECRET-token_abc";

    WebhookTest();
    ~WebhookTest() override;

    // Starts the server (with a certificate for the service's host unless given) and sends the
    // service's host to it.
    HttpsServer& serve(HttpsServer::Handler handler = {});
    HttpsServer& serve(const Credentials& credentials, HttpsServer::Handler handler = {});
    // Sends the service's host to a port of 127.0.0.1.
    void route_to(int port);

    // The whole post's limit from the next route on; a test of a trickled reply lowers it.
    double post_limit_seconds = flows::notify::transport::Seam{}.post_limit_seconds;

    TestAuthority authority;
    std::filesystem::path authority_file;
    std::unique_ptr<HttpsServer> server;
};

}  // namespace flows_test

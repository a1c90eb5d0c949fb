// The webhook tests' server and seam.
#include "webhook_fixture.h"

#include "flows/notify.h"

namespace flows_test {

WebhookTest::WebhookTest() : authority_file(authority.write_certificate(temp.path())) {
    flows::notify::set_webhook(kAddress);
}

WebhookTest::~WebhookTest() {
    flows::notify::transport::set_seam(std::nullopt);
    server.reset();
}

HttpsServer& WebhookTest::serve(HttpsServer::Handler handler) {
    return serve(authority.issue("discord.com"), std::move(handler));
}

HttpsServer& WebhookTest::serve(const Credentials& credentials, HttpsServer::Handler handler) {
    server = std::make_unique<HttpsServer>(credentials, std::move(handler));
    route_to(server->port());
    return *server;
}

void WebhookTest::route_to(int port) {
    flows::notify::transport::set_seam(flows::notify::transport::Seam{
        authority_file.string(), {"discord.com:443:127.0.0.1:" + std::to_string(port)}, 1.0, post_limit_seconds});
}

}  // namespace flows_test

// libcurl behind the webhook post: one easy handle per post, the library set up at the first.
#include "flows/webhook_transport.h"

#include <cmath>
#include <memory>
#include <mutex>

#include <curl/curl.h>

namespace flows::notify::transport {

namespace {

constexpr double kNetworkWait = 12.0;
constexpr double kPostLimit = 12.0;

std::mutex seam_lock;
std::optional<Seam> installed_seam;

std::optional<Seam> current_seam() {
    std::lock_guard lock(seam_lock);
    return installed_seam;
}

void set_up_library_once() {
    static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (result != CURLE_OK) throw WebhookError(curl_easy_strerror(result));
}

std::size_t drop_reply(char*, std::size_t size, std::size_t count, void*) { return size * count; }

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;
using List = std::unique_ptr<curl_slist, ListDeleter>;

void append(List& list, const std::string& item) {
    curl_slist* grown = curl_slist_append(list.get(), item.c_str());
    if (!grown) throw WebhookError("out of memory");
    list.release();
    list.reset(grown);
}

void apply_seam(CURL* easy, const Seam& seam, List& connect_to) {
    curl_easy_setopt(easy, CURLOPT_CAINFO, seam.ca_file.c_str());
    curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    for (const std::string& entry : seam.connect_to) append(connect_to, entry);
    curl_easy_setopt(easy, CURLOPT_CONNECT_TO, connect_to.get());
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
}

}  // namespace

void set_seam(std::optional<Seam> seam) {
    std::lock_guard lock(seam_lock);
    installed_seam = std::move(seam);
}

void post(const std::string& url, const std::string& content_type, const std::string& body) {
    set_up_library_once();
    const Easy easy(curl_easy_init());
    if (!easy) throw WebhookError("curl_easy_init failed");
    const std::optional<Seam> seam = current_seam();
    const double wait = seam ? seam->timeout_seconds : kNetworkWait;
    const double limit = seam ? seam->post_limit_seconds : kPostLimit;

    List headers;
    append(headers, "Content-Type: " + content_type);
    append(headers, "Expect:");
    List connect_to;
    char error[CURL_ERROR_SIZE] = "";

    CURL* h = easy.get();
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
#ifdef _WIN32
    curl_easy_setopt(h, CURLOPT_SSL_OPTIONS, static_cast<long>(CURLSSLOPT_NATIVE_CA));
#endif
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_POST, 1L);
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_USERAGENT, "VostraniBot");
    // Each network wait: the connection (with its handshake), then any stretch in which not one
    // byte moves.
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(wait * 1000));
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, static_cast<long>(std::ceil(wait)));
    // And the whole post: a reply that trickles in keeps every wait short yet never ends.
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(limit * 1000));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, drop_reply);
    if (seam) apply_seam(h, *seam, connect_to);

    const CURLcode result = curl_easy_perform(h);
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    // A 2xx status line means the service took the message; a reply cut short after it changes
    // nothing, and calling it a failure would post the alert again.
    if (status >= 200 && status < 300) return;
    if (result != CURLE_OK) throw WebhookError(error[0] ? error : curl_easy_strerror(result));
    throw WebhookError("HTTP Error " + std::to_string(status));
}

}  // namespace flows::notify::transport

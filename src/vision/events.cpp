// The screen element table and the searches that read it.
#include "vision/events.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include "foundation/file_io.h"
#include "vision/blurred_look.h"
#include "vision/matcher.h"
#include "vision/pixels.h"
#include "vision/template_store.h"

namespace vision {

namespace {

std::mutex counts_lock;
std::map<std::string, long> counts;

void count_search(std::string_view name) {
    std::lock_guard lock(counts_lock);
    ++counts[std::string(name)];
}

// The Kafra notice and the inventory's title are mostly text: drawn heavier or a pixel off (other
// font smoothing, another client build) they score below their thresholds. A match that comes as
// close as the window titles' weak ones counts when its blurred look matches as well as a sharp one must.
constexpr std::string_view kTextBoxes[] = {"kafra_notice", "inventory"};
constexpr double kTextBoxWeakFloor = 0.55;


void add_entry_keys(Hit& hit, const EventEntry& entry) {
    hit.event = std::string(entry.name);
    hit.label = std::string(entry.label);
    hit.min_score = entry.min_score;
}

}  // namespace

std::filesystem::path EventEntry::path() const { return TEMPLATES_DIR / foundation::files::from_utf8(std::string(file)); }

const EventEntry& event_entry(std::string_view name) {
    const auto found = std::find_if(EVENTS.begin(), EVENTS.end(), [&](const EventEntry& s) { return s.name == name; });
    if (found == EVENTS.end()) throw std::out_of_range("unknown screen element: " + std::string(name));
    return *found;
}

std::optional<cv::Rect> gated_corners(const EventEntry& entry, cv::Size frame) {
    if (!entry.min_x && !entry.max_x && !entry.min_y && !entry.max_y) return std::nullopt;
    const int x0 = std::max(0, entry.min_x.value_or(0)), y0 = std::max(0, entry.min_y.value_or(0));
    const int x1 = std::min(frame.width - 1, entry.max_x.value_or(frame.width - 1));
    const int y1 = std::min(frame.height - 1, entry.max_y.value_or(frame.height - 1));
    if (x1 < x0 || y1 < y0) return std::nullopt;
    return cv::Rect(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}

std::filesystem::path spec_path(const EventEntry& entry, bool bundled) {
    return template_path(std::string(entry.file), bundled);
}

Hit apply_gates(const Hit& hit, const EventEntry& entry) {
    if (!hit.box) return hit;
    const Box& box = *hit.box;
    if (entry.max_x && box.x > *entry.max_x) return hit.rejected("wrong-side");
    if (entry.min_x && box.x < *entry.min_x) return hit.rejected("wrong-side");
    if (entry.min_y && box.y < *entry.min_y) return hit.rejected("status-bar");
    if (entry.max_y && box.y > *entry.max_y) return hit.rejected("chat-bar");
    return hit;
}

Hit with_text_drift_look(const cv::Mat& frame, const Hit& hit, const EventEntry& entry, bool bundled) {
    if (std::find(std::begin(kTextBoxes), std::end(kTextBoxes), entry.name) == std::end(kTextBoxes)) return hit;
    return through_text_drift(frame, hit, spec_path(entry, bundled), entry.min_score, kTextBoxWeakFloor);
}

std::map<std::string, long> search_counts() {
    std::lock_guard lock(counts_lock);
    return counts;
}

Hit find_event(const cv::Mat& frame, std::string_view name, bool bundled) {
    return find_events(frame, std::span(&name, 1), bundled).front();
}

std::vector<Hit> find_events(const cv::Mat& frame, std::span<const std::string_view> names, bool bundled) {
    std::vector<TemplateRequest> requests;
    for (const std::string_view name : names) {
        const EventEntry& entry = event_entry(name);
        count_search(entry.name);
        // Searched in its region and wherever else its gates let a match stand.
        requests.push_back({spec_path(entry, bundled), entry.min_score, entry.region, entry.min_width.value_or(24),
                            entry.min_height.value_or(12), entry.scales, gated_corners(entry, frame.size())});
    }
    std::vector<Hit> hits = match_templates(frame, requests);
    for (std::size_t i = 0; i < hits.size(); ++i) {
        const EventEntry& entry = event_entry(names[i]);
        add_entry_keys(hits[i], entry);
        hits[i] = apply_gates(hits[i], entry);
        hits[i].confirmed = hits[i].found;
        hits[i] = with_text_drift_look(frame, hits[i], entry, bundled);
    }
    return hits;
}

Hit find_event_in_box(const cv::Mat& frame, std::string_view name, const Box& box, int pad) {
    const EventEntry& entry = event_entry(name);
    count_search(entry.name);
    const cv::Mat image = as_bgr(frame);
    const long long x0 = std::max(0LL, static_cast<long long>(box.x) - pad);
    const long long y0 = std::max(0LL, static_cast<long long>(box.y) - pad);
    const cv::Mat crop = cut(image, x0, y0, static_cast<long long>(box.x) + box.w + pad,
                             static_cast<long long>(box.y) + box.h + pad);
    Hit hit;
    if (crop.empty()) {
        add_entry_keys(hit, entry);
        hit.confirmed = false;
        return hit;
    }
    hit = match_template(crop, spec_path(entry), entry.min_score, std::nullopt, entry.min_width.value_or(12),
                         entry.min_height.value_or(10));
    // Every box leaves in frame pixels, the best position of a miss included.
    if (hit.box) {
        hit.box->x += static_cast<int>(x0);
        hit.box->y += static_cast<int>(y0);
    }
    add_entry_keys(hit, entry);
    hit.confirmed = hit.found;
    return hit;
}

const Hit& EventScan::at(std::string_view name) const {
    for (const auto& [key, hit] : hits)
        if (key == name) return hit;
    throw std::out_of_range("not scanned: " + std::string(name));
}

ordered_json EventScan::to_json() const {
    ordered_json out = ordered_json::object();
    for (const auto& [key, hit] : hits) out[key] = hit.to_json();
    return out;
}

EventScan scan_events(const cv::Mat& frame, const std::vector<std::string>& names) {
    // A name asked twice keeps its first place, as in a record keyed by name.
    std::vector<std::string_view> asked;
    if (names.empty())
        for (const EventEntry& entry : EVENTS) asked.push_back(entry.name);
    for (const std::string& name : names)
        if (std::find(asked.begin(), asked.end(), name) == asked.end()) asked.push_back(name);
    std::vector<Hit> hits = find_events(frame, asked);
    EventScan scan;
    for (std::size_t i = 0; i < asked.size(); ++i) scan.hits.emplace_back(std::string(asked[i]), std::move(hits[i]));
    return scan;
}

}  // namespace vision

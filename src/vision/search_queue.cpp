// One work queue for every template and scale of one image, with early settling.
#include "vision/search_queue.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <optional>

#include <opencv2/imgproc.hpp>

#include "vision/correlation.h"
#include "vision/scratch.h"

namespace vision {

namespace {

struct Task {
    int search;
    int trial;
    bool native;  // the search's scale 1.0, which may settle the rest
};

// The trial at scale 1.0 when there is exactly one; settling is only reasoned for that case.
int native_trial(const ScaleSearch& search) {
    int native = -1;
    for (int i = 0; i < static_cast<int>(search.trials.size()); ++i) {
        if (!is_native_scale(search.trials[i].scale)) continue;
        if (native >= 0) return -1;
        native = i;
    }
    return native;
}

// Scale 1.0 of every search, then the rest; in each group the largest area first, then the
// largest template, so the longest correlations do not start last.
std::vector<Task> queue_order(std::span<const ScaleSearch> searches) {
    std::vector<Task> tasks;
    for (int s = 0; s < static_cast<int>(searches.size()); ++s) {
        const int native = native_trial(searches[s]);
        for (int t = 0; t < static_cast<int>(searches[s].trials.size()); ++t) tasks.push_back({s, t, t == native});
    }
    const auto work = [&](const Task& task) {
        const ScaleSearch& search = searches[task.search];
        return std::pair{static_cast<std::int64_t>(search.area.area()), search.trials[task.trial].size.area()};
    };
    std::stable_sort(tasks.begin(), tasks.end(), [&](const Task& a, const Task& b) {
        if (a.native != b.native) return a.native;
        return work(a) > work(b);
    });
    return tasks;
}

// Hands out the tasks in queue order to the workers. Past the 1.0 group, the other scales of a
// search whose 1.0 candidate is known come before those of a search still waiting for it: those
// may yet be settled, and a settled search's scales not yet handed out are dropped.
class TaskPicker {
public:
    TaskPicker(std::vector<Task> tasks, std::size_t searches)
        : tasks_(std::move(tasks)), taken_(tasks_.size(), false), waiting_(searches, false), settled_(searches, false) {
        for (const Task& task : tasks_)
            if (task.native) waiting_[task.search] = true;
    }

    std::size_t size() const { return tasks_.size(); }

    // The next task to run; none when all are handed out.
    std::optional<Task> next() {
        const std::lock_guard lock(mutex_);
        std::optional<std::size_t> chosen;
        for (std::size_t i = 0; i < tasks_.size(); ++i) {
            if (taken_[i]) continue;
            const Task& task = tasks_[i];
            if (!task.native && settled_[task.search]) {
                taken_[i] = true;
                continue;
            }
            if (task.native || !waiting_[task.search]) {
                chosen = i;
                break;
            }
            if (!chosen) chosen = i;
        }
        if (!chosen) return std::nullopt;
        taken_[*chosen] = true;
        return tasks_[*chosen];
    }

    // The search's 1.0 candidate is known; `settles`: it is the choice whatever the rest score.
    void native_done(int search, bool settles) {
        const std::lock_guard lock(mutex_);
        waiting_[search] = false;
        settled_[search] = settles;
    }

private:
    std::mutex mutex_;
    std::vector<Task> tasks_;
    std::vector<bool> taken_, waiting_, settled_;
};

std::optional<ScaleCandidate> score_trial(const ScaleSearch& search, const CorrelationArea& area, const ScaleTrial& trial) {
    cv::Mat sized;
    cv::resize(search.templ, sized, trial.size, 0, 0, cv::INTER_AREA);
    const cv::Size map(search.area.width - sized.cols + 1, search.area.height - sized.rows + 1);
    ScratchBuffer buffer(static_cast<std::size_t>(map.area()) * sizeof(float));
    cv::Mat scores = buffer.image(map.height, map.width, CV_32F);
    area.scores(sized, scores);
    double top = 0.0;
    cv::Point at;
    cv::minMaxLoc(scores, nullptr, &top, nullptr, &at);
    if (!std::isfinite(top)) return std::nullopt;
    return ScaleCandidate{trial.scale, top, Box{at.x + search.area.x, at.y + search.area.y, sized.cols, sized.rows}};
}

}  // namespace

std::vector<std::vector<ScaleCandidate>> run_searches(const cv::Mat& grey, std::span<const ScaleSearch> searches) {
    const CorrelationArea whole(grey);
    std::vector<CorrelationArea> areas;
    std::vector<std::vector<std::optional<ScaleCandidate>>> found(searches.size());
    for (std::size_t s = 0; s < searches.size(); ++s) {
        areas.push_back(whole.part(searches[s].area));
        found[s].resize(searches[s].trials.size());
    }
    // The integrals are the first work handed out, under way beside the first correlations.
    TaskPicker picker(queue_order(searches), searches.size());
    std::atomic<bool> sums_taken{false};
    const auto work = [&] {
        if (!sums_taken.exchange(true)) whole.make_sums();
        while (const auto task = picker.next()) {
            const ScaleSearch& search = searches[task->search];
            const auto candidate = score_trial(search, areas[task->search], search.trials[task->trial]);
            if (task->native) picker.native_done(task->search, candidate && settles_choice(*candidate, search.min_score));
            found[task->search][task->trial] = candidate;
        }
    };
    const std::size_t jobs = picker.size() + 1;
    const int workers = static_cast<int>(std::min<std::size_t>(std::max(cv::getNumThreads(), 1), jobs));
    cv::parallel_for_(cv::Range(0, workers), [&](const cv::Range&) { work(); });

    std::vector<std::vector<ScaleCandidate>> tried(searches.size());
    for (std::size_t s = 0; s < searches.size(); ++s)
        for (const auto& candidate : found[s])
            if (candidate) tried[s].push_back(*candidate);
    return tried;
}

}  // namespace vision

// Test helper: a configuration value changed for one scope and put back at its end.
#pragma once

#include <memory>
#include <utility>

namespace sim_test {

// SettingT is a Setting or a SharedSetting of the configuration table.
template <class SettingT>
class ScopedSetting {
public:
    template <class V>
    ScopedSetting(SettingT& setting, V value) : setting_(setting), saved_(setting.get()) {
        setting_.set(std::move(value));
    }
    ~ScopedSetting() { setting_.set(restorable(saved_)); }
    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;

private:
    template <class T>
    static T restorable(const T& value) { return value; }
    template <class T>
    static T restorable(const std::shared_ptr<const T>& value) { return *value; }

    SettingT& setting_;
    decltype(std::declval<SettingT&>().get()) saved_;
};

}  // namespace sim_test

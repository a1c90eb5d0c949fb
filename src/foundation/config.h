// The configuration table: every tunable value of the system, each read by name at the moment of use.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace foundation::config {

// One named value. Each read and each write is indivisible; a read returns a copy.
template <class T>
class Setting {
public:
    Setting(const char* name, T default_value) : name_(name), value_(std::move(default_value)) {}
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

    const char* name() const { return name_; }
    T get() const {
        std::lock_guard lock(lock_);
        return value_;
    }
    void set(T value) {
        std::lock_guard lock(lock_);
        std::swap(value_, value);
    }

private:
    const char* name_;
    mutable std::mutex lock_;
    T value_;
};

// A list or map: stored as an immutable shared value and replaced whole, so a reader that holds
// one keeps a consistent value while a writer stores the next.
template <class T>
class SharedSetting {
public:
    SharedSetting(const char* name, T default_value)
        : name_(name), value_(std::make_shared<const T>(std::move(default_value))) {}
    SharedSetting(const SharedSetting&) = delete;
    SharedSetting& operator=(const SharedSetting&) = delete;

    const char* name() const { return name_; }
    std::shared_ptr<const T> get() const {
        std::lock_guard lock(lock_);
        return value_;
    }
    void set(T value) {
        auto fresh = std::make_shared<const T>(std::move(value));
        std::lock_guard lock(lock_);
        value_.swap(fresh);
    }

private:
    const char* name_;
    mutable std::mutex lock_;
    std::shared_ptr<const T> value_;
};

using IntPair = std::pair<int, int>;   // (x, y) or (width, height)
using IntQuad = std::array<int, 4>;    // (x, y, width, height) unless said
using RealQuad = std::array<double, 4>;
using IntList = std::vector<int>;
using IntMap = std::map<int, int>;

// Program and game identity
extern Setting<std::string> APP_VERSION;
extern Setting<std::string> WINDOW_TITLE;
extern Setting<std::string> PROCESS_NAME;
extern Setting<IntPair> REQUIRED_CLIENT_SIZE;

// Files
extern Setting<std::string> SCREENSHOT_DIR;

// Game hotkeys
extern Setting<std::string> HOTKEY_OPEN_STORAGE;
extern Setting<std::string> USE_ITEM_KEY;
extern Setting<std::string> HOTKEY_OPEN_INVENTORY;
extern Setting<std::string> HOTKEY_AUTO_BATTLE;
extern Setting<std::string> HOTKEY_AFTER_AUTO_BATTLE;

// Inventory window layout
extern Setting<int> INVENTORY_COLS;
extern Setting<int> INVENTORY_ROWS;
extern Setting<int> INVENTORY_CELL;
extern Setting<IntPair> INVENTORY_GRID_OFFSET;
extern Setting<IntPair> INVENTORY_GRID_ORIGIN;
extern Setting<IntPair> INVENTORY_TABS_OFFSET;
extern Setting<IntPair> INVENTORY_TABS_SIZE;
extern Setting<IntQuad> INVENTORY_TAB_CENTERS_Y;
extern Setting<IntQuad> INVENTORY_WEIGHT_ROI;
extern Setting<IntQuad> INVENTORY_WEIGHT_CAPTURE;
extern Setting<int> INVENTORY_WEIGHT_ICON_W;
extern Setting<IntQuad> INVENTORY_SLOTS_ROI;
extern Setting<int> INVENTORY_STUCK_CLICKS;
extern Setting<int> INVENTORY_POTION_TAB;

// Storage window layout
extern Setting<int> STORAGE_LIST_ICON_X;
extern Setting<int> STORAGE_TITLE_MAX_LEFT;
extern Setting<int> STORAGE_LIST_ROW0_CY;
extern Setting<int> STORAGE_LIST_ROW_H;
extern Setting<int> STORAGE_BODY_FALLBACK_H;
extern Setting<RealQuad> STORAGE_CLOSE_REL;

// Storing from the inventory into the storage
extern SharedSetting<IntList> STORE_TABS;
extern Setting<int> STORE_CLICKS_MIN;
extern Setting<int> STORE_CLICKS_MAX;
extern Setting<int> STORE_FIRST_SLOT_CLICKS;
extern Setting<double> STORE_CLICK_HOLD_MIN;
extern Setting<double> STORE_CLICK_HOLD_MAX;
extern Setting<double> STORE_CLICK_GAP_MIN;
extern Setting<double> STORE_CLICK_GAP_MAX;
extern Setting<double> STORE_AFTER_BURST;
extern Setting<bool> STORE_CHECK_AMMO;
extern Setting<double> STORE_CLICK_GAP;

// Storage visit, waits and lag
extern Setting<int> STORAGE_REOPEN_CYCLES;
extern Setting<double> OPEN_STORAGE_WAIT;
extern Setting<double> AFTER_SELECT_WAIT;
extern Setting<double> KAFRA_NOTICE_WAIT;
extern Setting<double> TOGGLE_CONFIRM_WAIT;
extern Setting<int> USE_ITEM_TIMES;
extern Setting<double> LAG_FACTOR;
extern Setting<double> LAG_FACTOR_MAX;

// Withdrawing from the storage
extern Setting<int> STORAGE_WITHDRAW_SLOT_COUNT;
extern SharedSetting<IntList> STORAGE_WITHDRAW_SLOTS;
extern SharedSetting<IntMap> STORAGE_WITHDRAW_AMOUNTS;
extern Setting<int> STORAGE_WITHDRAW_AMOUNT;

// Input and global hotkeys
extern Setting<std::string> INPUT_BACKEND;
extern Setting<std::string> HOTKEY_TOGGLE;
extern Setting<std::string> HOTKEY_UNSTICK;

}  // namespace foundation::config

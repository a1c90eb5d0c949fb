// Item transfer tests: a client with the storage and the inventory open, as hard to read as a real
// one, bursts of 8 to 10 clicks, and readings of the input the desktop saw.
#pragma once

#include <string>
#include <vector>

#include "flows_fixture.h"
#include "sim/game_client_layout.h"

namespace flows_test {

class TransferTest : public FlowTest {
protected:
    // Inventory and storage open and moved from their default places, a brighter scrolling
    // field, the storage's texts a pixel off, and the game's cursor in its pictures.
    static sim::GameClientSetup hard_setup(bool cursor = true);
    // The same with capture noise of one grey level. Noise is dear in the simulation (it makes a
    // capture eight times slower), so the roads that run long go without it.
    static sim::GameClientSetup noisy(sim::GameClientSetup setup);

    // The desktop's input log reduced to what tests ask of it.
    int right_presses() const;
    std::vector<sim::InputLogEntry> key_downs(unsigned vk) const;
    // The number-pad and Backspace keys pressed, as text: "BBBBBB30000".
    std::string typed_keys() const;
    // The times PrintWindow was called for `hwnd`.
    std::vector<double> captures(os::Hwnd hwnd) const;

    ScopedSetting<foundation::config::Setting<int>> clicks_min{foundation::config::STORE_CLICKS_MIN, 8};
    ScopedSetting<foundation::config::Setting<int>> clicks_max{foundation::config::STORE_CLICKS_MAX, 10};
};

}  // namespace flows_test

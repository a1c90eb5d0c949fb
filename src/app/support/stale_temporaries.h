// The clean-up of the program's folders at start: saves cut short when their process ended leave
// their temporary files behind, and nothing else ever takes them away.
#pragma once

namespace app::support {

// Every folder the program's whole-file writes go to: the data folder (settings, log, driver
// files), the screenshots folders, the user templates folders and the snapshots with everything
// in them. Called once this copy is sure to be the only one; never fails.
void remove_stale_temporaries();

}  // namespace app::support

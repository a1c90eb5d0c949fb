// How many of the computer's cores recognition takes. The program runs beside game clients, whose
// frame rate is what every core it takes costs: spread over eight threads a visit's searches took
// a third more processor time than on one (thread hand-offs, caches and clock speed shared between
// busy cores), for answers that are the same whatever the thread count.
#pragma once

namespace vision {

// From now on the searches, and every other image operation of this process, run on the calling
// thread alone.
void recognise_on_one_thread();

}  // namespace vision

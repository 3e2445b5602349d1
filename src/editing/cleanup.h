#pragma once
// "Cleanup Grid": every data cell trimmed and cleaned by its column's rules,
// as if each value had been typed again: frequencies, talkgroups and tones
// take their normal form, alpha tags lose the characters the image drops and
// are cut to the tag width, on/off cells read "On" or nothing, modes take the
// list's spelling. A value a column's check refuses is only trimmed (the
// check lists it); nothing is thrown away.

#include "editing/editing_state.h"

namespace uvo {

class Grid;

struct CleanupResult {
    int changed = 0;
    int refused = 0; // cells left trimmed because their value was refused
};

CleanupResult g_cleanup_grid(EditingState& st, Grid* grid);

} // namespace uvo

#include "editing/editing_state.h"

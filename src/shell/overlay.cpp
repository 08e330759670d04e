/*
 * The single shared name of the open overlay; empty means none is open.
 */
#include "shell/overlay.h"

std::string current_overlay;

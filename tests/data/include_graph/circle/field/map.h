// A field header that uses the town.
#pragma once

#include "town/door.h"

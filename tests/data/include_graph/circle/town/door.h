// A town header that uses the field: the two modules include each other.
#pragma once

#include "field/map.h"

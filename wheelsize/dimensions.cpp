#include "dimensions.h"

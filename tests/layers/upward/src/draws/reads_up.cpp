// A draw-file helper that reaches up into the calculation: the layer check must refuse it.
#include "calc/number_pool.h"

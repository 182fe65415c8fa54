#include "valueObjects/AdServiseGetAll.h"

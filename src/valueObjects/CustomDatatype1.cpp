#include "valueObjects/CustomDatatype1.h"

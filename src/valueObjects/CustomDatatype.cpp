#include "valueObjects/CustomDatatype.h"

#include "valueObjects/ClassifiedCategory.h"

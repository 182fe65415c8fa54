#include "valueObjects/ListingCategory.h"

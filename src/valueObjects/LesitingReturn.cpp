#include "valueObjects/LesitingReturn.h"
